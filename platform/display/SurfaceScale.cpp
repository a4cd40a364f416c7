/*
 * Converts coordinates in 64-bit integers, avoiding floating-point rounding.
 */
#include "platform/display/SurfaceScale.h"

#include <cstdio>

namespace {

// Plain division truncates towards zero; here -1 / 240 gives -1.
long long FloorDivide(long long n, long long d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

}  // namespace

int SurfaceScale::Physical(int logical) const {
  // For example, 3 at 180 gives (1080 + 120) / 240 = 5.
  const long long twice = 2LL * logical * per120;
  return static_cast<int>(twice >= 0 ? (twice + 120) / 240 : -((-twice + 120) / 240));
}

int SurfaceScale::PhysicalPixel(int fixed) const {
  // floor((fixed + 1/2) / 256 * per120 / 120)
  return static_cast<int>(FloorDivide((2LL * fixed + 1) * per120, 2LL * 256 * 120));
}

std::string SurfaceScale::Text() const {
  if (IsInteger()) return std::to_string(per120 / 120);
  char text[16];
  std::snprintf(text, sizeof text, "%g", per120 / 120.0);
  return text;
}
