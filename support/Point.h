#pragma once
// A point in the 800 by 600 picture's pixels, which are also the screen's: x to the right, y
// downward from the top-left corner. Shots, drawing and the pointer all use it.

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};
