#include "platform/display/VideoStart.h"

#include <SDL.h>

// Windows has one video driver, and no Compose table to read. The game scales its picture to the
// screen's own pixels itself: without DPI awareness a desktop scaled to 150 % would stretch the
// window's bitmap again, blurred.
bool StartVideo() {
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}
