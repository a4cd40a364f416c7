#pragma once
// Seeded hash noise: white noise per lattice point, smooth value noise and its fractal sum.

#include <cstdint>

namespace assetgen {

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed);
// Uniform in [0, 1) for one lattice point.
float HashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed);
// Smooth noise in [0, 1]; with periodY > 0 it repeats every periodY units in y.
float ValueNoise(float x, float y, std::uint32_t seed, int periodY = 0);
// Octaves of value noise, each twice the frequency and half the weight; in [0, 1].
float FractalNoise(float x, float y, std::uint32_t seed, int octaves);

}  // namespace assetgen
