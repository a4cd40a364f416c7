#pragma once
// A point written as the failure messages show it: "(x, y)".

#include <string>

// Appended piece by piece: a literal plus a temporary string makes g++ 12 at -O3 warn of an
// overlapping copy that is not there.
inline std::string PointText(int x, int y) {
  return std::string("(").append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
}
