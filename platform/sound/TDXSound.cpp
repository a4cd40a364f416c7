#include "platform/sound/TDXSound.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/SdlHandles.h"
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

// Whether a PipeWire server listens, looked for where its client library looks. Without one, the
// client library only complains on stderr (its client.conf) before failing.
bool PipeWireServerRuns() {
  const char* remote = std::getenv("PIPEWIRE_REMOTE");
  const std::filesystem::path name = remote != nullptr && *remote != '\0' ? remote : "pipewire-0";
  if (name.is_absolute()) return std::filesystem::exists(name);
  for (const char* variable : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR"}) {
    const char* dir = std::getenv(variable);
    if (dir != nullptr && *dir != '\0') return std::filesystem::exists(std::filesystem::path(dir) / name);
  }
  return false;
}

// Starts SDL's audio on the drivers that can work here, in SDL's order, unless the user named one.
// Without a sound card (no /dev/snd), ALSA, and sndio on top of it, can open nothing; without its
// server, PipeWire neither: each would only fill stderr with complaints.
bool StartAudio() {
  if (SDL_GetHint(SDL_HINT_AUDIODRIVER) != nullptr) return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  const bool soundCard = std::filesystem::exists("/dev/snd");
  const bool pipeWire = PipeWireServerRuns();
  std::string drivers;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const std::string name = SDL_GetAudioDriver(i);
    // disk and dummy are never chosen unasked.
    if (name == "disk" || name == "dummy") continue;
    if (!soundCard && (name == "alsa" || name == "sndio")) continue;
    if (!pipeWire && name == "pipewire") continue;
    drivers += (drivers.empty() ? "" : ",") + name;
  }
  if (drivers.empty()) return false;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return started;
}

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
