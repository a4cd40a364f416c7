#pragma once
// The cost of copying one frame with memcpy: the floor frame costs are compared with.

#include <cstddef>

// Median of many timed copies of `bytes` (by default one 800x600 16-bit frame), in nanoseconds.
double MemoryFloorNanoseconds(std::size_t bytes = 800 * 600 * 2);
