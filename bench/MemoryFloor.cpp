/*
 * Times 301 copies between two buffers written beforehand, so no page is touched first inside a
 * timing, and returns the median, which a few interrupted copies hardly move.
 */
#include "bench/MemoryFloor.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

double MemoryFloorNanoseconds(std::size_t bytes) {
  std::vector<std::uint8_t> from(bytes, 1), to(bytes);
  std::vector<double> samples;
  for (int i = 0; i < 301; ++i) {
    const auto start = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    samples.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  // Of 301 samples, index 150 has 150 on either side.
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}
