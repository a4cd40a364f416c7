#include "platform/display/VideoStart.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/display/VideoDriverChoice.h"

namespace {

constexpr const char* kComposeFileVariable = "XCOMPOSEFILE";

}  // namespace

bool StartVideo() {
  if (!ComposeTableSkippable(std::getenv(kVideoDriverVariable), std::getenv("DISPLAY"),
                             std::getenv(kComposeFileVariable))) {
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  // X alone: Xlib takes an empty file for an empty table, Wayland's keyboard library refuses one.
  // Xlib reads the file only while SDL opens its input method, within this call.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  setenv(kComposeFileVariable, "/dev/null", 1);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  unsetenv(kComposeFileVariable);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return started || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}
