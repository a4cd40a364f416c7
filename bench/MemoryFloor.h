#pragma once
// The cost of copying one 800x600 16-bit frame with memcpy: the floor frame costs are compared with.

// Median of many timed copies, in nanoseconds.
double MemoryFloorNanoseconds();
