#include <cstdlib>

#include "platform/display/GpuSystem.h"
#include "platform/display/PresenterChoice.h"

bool PrepareGpuProbe(std::string& why) {
  if (HasGpuDevice("/dev")) return true;
  why = "no GPU device in /dev";
  return false;
}

// Mesa's llvmpipe may draw for the game even off the GPU's path: the probe, SDL's backing of a
// Wayland surface, the renderer where no surface can be had. One thread of it costs far less than
// a thread per core spinning beside the game.
void LimitSoftwareRasteriser() { setenv("LP_NUM_THREADS", "0", 0); }
