#pragma once
// A picture being painted: colour and coverage per pixel, with "over" blending.

#include <vector>

#include "assets/generator/Colour.h"

namespace assetgen {

class Canvas {
 public:
  // Every pixel empty (coverage 0).
  Canvas(int width, int height);
  // Every pixel solid in one colour.
  Canvas(int width, int height, Colour fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Colour ColourAt(int x, int y) const;
  float AlphaAt(int x, int y) const;

  // Replaces the pixel outright.
  void Set(int x, int y, Colour colour, float alpha = 1.0f);
  // Paints colour over the pixel with the given opacity; pixels outside are ignored.
  void Blend(int x, int y, Colour colour, float opacity);

 private:
  struct Pixel {
    Colour colour;
    float alpha = 0.0f;
  };

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace assetgen
