#include <SDL.h>

#include "platform/display/GpuSystem.h"

// Windows names no devices to look for. SDL's OpenGL renderer names its rasteriser, as Direct3D's
// does not: Microsoft's own (GDI Generic) and Mesa's under Wine are then told from a GPU.
bool PrepareGpuProbe(std::string&) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  return true;
}

// The system's rasterisers keep their own threads.
void LimitSoftwareRasteriser() {}
