#include "battle/RandomSource.h"

namespace {
constexpr std::uint32_t kMultiplier = 134775813;
}

int RandomSource::RandomBelow(int n) {
  GeneratorSeed = GeneratorSeed * kMultiplier + 1;
  const auto product = std::uint64_t{GeneratorSeed} * static_cast<std::uint32_t>(n);
  return static_cast<int>(product >> 32);
}

void RandomSource::SeedFromClock() { GeneratorSeed = MillisecondsOfDay(std::chrono::system_clock::now()); }

std::uint32_t MillisecondsOfDay(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  // The system clock counts UTC days of exactly 86,400 s, so the remainder is the time of day.
  const auto sinceEpoch = duration_cast<milliseconds>(t.time_since_epoch());
  auto ofDay = sinceEpoch % days{1};
  if (ofDay.count() < 0) ofDay += days{1};
  return static_cast<std::uint32_t>(ofDay.count());
}
