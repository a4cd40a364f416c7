/*
 * Opens the mixer's shared library and looks up its functions by name, handing back either an
 * object with its function pointers all set or nullptr with a reason.
 */
#include "platform/sound/MixerLibrary.h"

#include "platform/sound/SystemLibrary.h"

namespace {

template <typename Function>
bool Find(void* handle, const char* name, Function& function, std::string& failure) {
  function = reinterpret_cast<Function>(SystemLibraryFunction(handle, name));
  // Keeps the first reason, which is why Open clears failure before it starts.
  if (function == nullptr && failure.empty()) failure = std::string("no ") + name + " in the mixer";
  return function != nullptr;
}

}  // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::Open(const char* library, std::string& failure) {
  failure.clear();
  void* handle = OpenSystemLibrary(library, failure);
  if (handle == nullptr) return nullptr;
  // The object owns the handle from here, so a missing function below closes it through the
  // destructor.
  std::unique_ptr<MixerLibrary> mixer(new MixerLibrary(handle));
  // The chain stops at the first missing name, the one failure reports.
  const bool found = Find(handle, "Mix_OpenAudio", mixer->OpenAudio, failure) &&
                     Find(handle, "Mix_CloseAudio", mixer->CloseAudio, failure) &&
                     Find(handle, "Mix_AllocateChannels", mixer->AllocateChannels, failure) &&
                     Find(handle, "Mix_Playing", mixer->Playing, failure) &&
                     Find(handle, "Mix_LoadWAV_RW", mixer->LoadWAV_RW, failure) &&
                     Find(handle, "Mix_PlayChannel", mixer->PlayChannel, failure) &&
                     Find(handle, "Mix_FreeChunk", mixer->FreeChunk, failure);
  if (!found) return nullptr;
  return mixer;
}

MixerLibrary::~MixerLibrary() { CloseSystemLibrary(handle_); }
