#pragma once
// Colours as the artwork mixes them: floating-point red, green and blue from 0 to 255.

namespace assetgen {

struct Colour {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
};

constexpr Colour Rgb(int r, int g, int b) {
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

// a at t = 0, b at t = 1.
Colour Mix(Colour a, Colour b, float t);

}  // namespace assetgen
