#pragma once
// A position in the 800 by 600 picture's pixels: x to the right, y downward.

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};
