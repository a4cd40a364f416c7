#include "platform/sound/TDXSound.h"

#include <iostream>
#include <string>

#include "platform/SdlHandles.h"
#include "platform/sound/AudioStart.h"
#include "platform/sound/MixerLibrary.h"

struct TDXSound::Impl {
  explicit Impl(const char* library) : mixerLibrary(library) {}
  const char* mixerLibrary;
  bool audioStarted = false;
  std::unique_ptr<MixerLibrary> mixer;
  bool mixerOpen = false;
};

namespace {
constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough that quick overlapping plays of one sound are never cut short.
constexpr int kMixChannels = 64;
}  // namespace

TDXSound::TDXSound(const char* mixerLibrary) : impl_(std::make_unique<Impl>(mixerLibrary)) {}

TDXSound::~TDXSound() {
  if (impl_->mixerOpen) impl_->mixer->CloseAudio();
  if (impl_->audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool TDXSound::Initialize() {
  if (impl_->mixerOpen) return true;
  // A machine without sound plays the game silently: nothing to report.
  if (!impl_->audioStarted) impl_->audioStarted = StartAudio();
  if (!impl_->audioStarted) return false;
  if (!impl_->mixer) {
    std::string failure;
    impl_->mixer = MixerLibrary::Open(impl_->mixerLibrary, failure);
    // Unlike a machine without sound, a game installed without its mixer is broken: say so.
    if (!impl_->mixer) {
      std::cerr << "Sound cannot start: " << failure << std::endl;
      return false;
    }
  }
  impl_->mixerOpen = impl_->mixer->OpenAudio(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) == 0;
  if (!impl_->mixerOpen) return false;
  impl_->mixer->AllocateChannels(kMixChannels);
  return true;
}

bool TDXSound::Initialized() const { return impl_->mixerOpen; }

int TDXSound::PlayingCount() const { return impl_->mixerOpen ? impl_->mixer->Playing(-1) : 0; }

const MixerLibrary* TDXSound::Mixer() const { return impl_->mixerOpen ? impl_->mixer.get() : nullptr; }
