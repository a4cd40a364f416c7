#pragma once
// The game's one pseudo-random generator. Two copies of the game must draw the same numbers from
// the same seed, so its arithmetic is fixed to the bit.

#include <chrono>
#include <cstdint>

class RandomSource {
 public:
  // The whole state; boards set it directly to their seed.
  std::uint32_t GeneratorSeed = 0;

  // Advances one step, then returns the upper 32 bits of state * n: a value in [0, n).
  int RandomBelow(int n);
  // Seeds from the UTC time of day in milliseconds (0 to 86,399,999).
  void SeedFromClock();
};

// Milliseconds since the last midnight UTC; the date plays no part.
std::uint32_t MillisecondsOfDay(std::chrono::system_clock::time_point t);
