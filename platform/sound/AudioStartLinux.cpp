#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/SdlHandles.h"
#include "platform/sound/AudioStart.h"

namespace {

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

}  // namespace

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
