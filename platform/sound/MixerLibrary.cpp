/*
 * Loads the mixer library at run time and fills a table of its function pointers, all or nothing.
 * Open hands out an object only when each lookup succeeded; otherwise the caller gets null and a
 * reason.
 */
#include "platform/sound/MixerLibrary.h"

#include <dlfcn.h>

namespace {

template <typename Function>
bool Find(void* handle, const char* name, Function& function, std::string& failure) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  // An earlier reason is kept; a missing Mix_Playing gives "no Mix_Playing in the mixer".
  if (function == nullptr && failure.empty()) failure = std::string("no ") + name + " in the mixer";
  return function != nullptr;
}

}  // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::Open(const char* library, std::string& failure) {
  failure.clear();
  // Never unmapped (RTLD_NODELETE): the sounds converted with it free themselves through it, and
  // libraries it brings do not all survive being unloaded.
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    failure = dlerror();
    return nullptr;
  }
  // Owns the handle from here on, so the early return below also closes it.
  std::unique_ptr<MixerLibrary> mixer(new MixerLibrary(handle));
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

// Gives up only the reference: RTLD_NODELETE keeps the code mapped for sounds freed later.
MixerLibrary::~MixerLibrary() { dlclose(handle_); }
