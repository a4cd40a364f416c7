/*
 * Turns coordinates and a seed into repeatable pseudo-random values, keeping no state between
 * calls, so equal arguments give equal pictures. Integer hashing supplies the values at lattice
 * points, interpolation smooths them, and summed octaves add finer detail.
 */
#include "assets/generator/Noise.h"

#include <cmath>

namespace assetgen {

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so overflow is harmless here and negative coordinates
  // work too.
  std::uint32_t h = seed * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float HashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // The 24 bits kept fit a float exactly, so the largest result stays below 1 instead of rounding
  // up to it.
  return static_cast<float>(Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

float ValueNoise(float x, float y, std::uint32_t seed, int periodY) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const auto ix = static_cast<std::int32_t>(fx);
  auto iy0 = static_cast<std::int32_t>(fy);
  auto iy1 = iy0 + 1;
  if (periodY > 0) {
    // The second modulo handles negative rows: with a period of 4, row -1 becomes 3.
    iy0 = ((iy0 % periodY) + periodY) % periodY;
    iy1 = ((iy1 % periodY) + periodY) % periodY;
  }
  float tx = x - fx;
  float ty = y - fy;
  // This curve is flat at 0 and 1, which avoids visible creases along lattice lines.
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  const float a = HashUnit(ix, iy0, seed);
  const float b = HashUnit(ix + 1, iy0, seed);
  const float c = HashUnit(ix, iy1, seed);
  const float d = HashUnit(ix + 1, iy1, seed);
  const float top = a + (b - a) * tx;
  const float bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float FractalNoise(float x, float y, std::uint32_t seed, int octaves) {
  float sum = 0.0f;
  float weight = 1.0f;
  float total = 0.0f;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += weight * ValueNoise(x, y, seed + static_cast<std::uint32_t>(octave) * 101u);
    total += weight;
    weight *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
  }
  // Dividing by the summed weights, 1.75 for three octaves, restores the 0 to 1 range. At least
  // one octave is required, or this is 0 / 0.
  return sum / total;
}

}  // namespace assetgen
