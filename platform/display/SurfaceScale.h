#pragma once
// How a Wayland surface's logical pixels meet the output's physical ones, at the scale the
// compositor gives: an integer one (wl_output) or a fractional one (wp_fractional_scale_v1, in
// 120ths). SDL-free, for the tests.

#include <string>

#include "platform/pictures/PictureGeometry.h"

struct SurfaceScale {
  // The scale in 120ths: 240 is 2, 180 is 1.5.
  int per120 = 120;

  static SurfaceScale Integer(int factor) { return {factor * 120}; }
  bool IsInteger() const { return per120 % 120 == 0; }
  // The physical pixels that `logical` ones cover, rounded halfway away from zero as the
  // fractional-scale protocol has it.
  int Physical(int logical) const;
  // The physical pixel under a surface position given in 1/256 of a logical pixel (wl_fixed), as
  // the compositor sends it. The compositor rounded the position to that unit: the pixel is the
  // one the position lies in before that rounding, as far as a half unit can tell.
  int PhysicalPixel(int fixed) const;
  // "2", "1.5".
  std::string Text() const;
  bool operator==(const SurfaceScale&) const = default;
};

// A surface position in 1/256 of a logical pixel.
struct FixedPoint {
  int x = 0;
  int y = 0;
  bool operator==(const FixedPoint&) const = default;
};

// The middle of a whole logical pixel, for a position known only to the pixel.
inline FixedPoint MiddleOf(WindowPoint at) { return {at.x * 256 + 128, at.y * 256 + 128}; }
