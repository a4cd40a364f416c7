#pragma once
// A point in screen pixels: x to the right, y downward from the top-left of the 800 by 600 screen.

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};
