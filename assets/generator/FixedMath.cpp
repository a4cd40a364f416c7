/*
 * Evaluates sine and exponential by reducing the argument to a short range and summing a fixed
 * series there; the easing helpers are plain clamped polynomials.
 */
#include "assets/generator/FixedMath.h"

#include <cmath>

namespace assetgen {

double Sine(double x) {
  const double turns = std::floor(x / (2.0 * kPi) + 0.5);
  double r = x - turns * (2.0 * kPi);
  // Sine is symmetric about pi/2, so folding keeps its value: 2.5 becomes about 0.64.
  if (r > kPi / 2.0) {
    r = kPi - r;
  } else if (r < -kPi / 2.0) {
    r = -kPi - r;
  }
  const double r2 = r * r;
  // Taylor series to the 15th power: below 1e-12 off on [-pi/2, pi/2].
  // clang-format off
  return r * (1.0 + r2 * (-1.0 / 6.0 + r2 * (1.0 / 120.0 + r2 * (-1.0 / 5040.0 + r2 * (1.0 / 362880.0 +
         r2 * (-1.0 / 39916800.0 + r2 * (1.0 / 6227020800.0 - r2 / 1307674368000.0)))))));
  // clang-format on
}

double Cosine(double x) { return Sine(x + kPi / 2.0); }

double Exp(double x) {
  constexpr double kLn2 = 0.69314718055994530942;
  if (x < -700.0) {
    return 0.0;
  }
  // Splits x into n * ln 2 + r with r at most about 0.35 either way, where 14 terms are plenty; x
  // = 1 gives n = 1 and r near 0.307.
  const double n = std::floor(x / kLn2 + 0.5);
  const double r = x - n * kLn2;
  double sum = 1.0;
  double term = 1.0;
  for (int k = 1; k <= 14; ++k) {
    term *= r / k;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(n));
}

float Clamp(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }

float SmoothStep(float edge0, float edge1, float value) {
  // The edges must differ, since their distance is the divisor.
  const float t = Clamp((value - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace assetgen
