#include "platform/display/VideoStart.h"

#include <SDL.h>

// Windows has one video driver, and no Compose table to read.
bool StartVideo() { return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }
