#pragma once
// What the system says before the GPU's presenter is tried: whether a GPU may be there at all,
// and how to keep a rasteriser running on the CPU small.

#include <string>

// Whether a GPU may be there to probe; false, with the reason in `why`, where the probe's cost
// can be saved. Readies the probe so that it learns the rasteriser's name.
bool PrepareGpuProbe(std::string& why);
// Keeps a software rasteriser that draws for the game anyway to one thread.
void LimitSoftwareRasteriser();
