#pragma once
// Sine, exponential and easing built from plain IEEE arithmetic, so every machine makes the same bytes.

namespace assetgen {

inline constexpr double kPi = 3.14159265358979323846;

double Sine(double x);
double Cosine(double x);
double Exp(double x);

float Clamp(float value, float low, float high);
// 0 below edge0, 1 above edge1, a smooth step between.
float SmoothStep(float edge0, float edge1, float value);

}  // namespace assetgen
