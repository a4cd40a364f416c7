#pragma once
// The pointer's positions as the compositor sent them, finer than SDL's, which cuts each to the
// whole logical pixel it lies in: kept until SDL's events have been handled, so that each of them
// can be given the position behind it. A logical pixel spans several physical ones on a scaled
// output, and only the precise position tells which of them the pointer is on. SDL-free, for the tests.

#include <cstddef>
#include <deque>
#include <optional>

#include "platform/display/SurfaceScale.h"
#include "platform/pictures/PictureGeometry.h"

class PointerTrail {
 public:
  // Positions beyond this many, unasked for, are forgotten oldest first.
  static constexpr std::size_t kKept = 64;

  // A position the compositor sent (an enter or a motion), in arrival order.
  void Add(FixedPoint at);
  // The position behind an SDL pointer event at `at`, whole logical pixels: the first position
  // kept in that pixel and any that follow it there at once, of which SDL reported only the first,
  // give the last of them; the positions before it are dropped. Nullopt when none lies there.
  std::optional<FixedPoint> Behind(WindowPoint at);

 private:
  std::deque<FixedPoint> positions_;
};
