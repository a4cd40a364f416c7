/*
 * Fits an 800 by 600 picture to a screen once, in the constructor, then maps points both ways from
 * the four stored numbers; the picture is read back through the forward mapping.
 */
#include "tests/e2e/ScreenGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::string ScreenSize::Text() const {
  return std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
}

ScreenGeometry::ScreenGeometry(int screenWidth, int screenHeight) {
  // The tighter side decides: 1280x1024 gives min(1.6, 1.71) = 1.6, so 1280x960 at (0, 32).
  const double scale = std::min(screenWidth / 800.0, screenHeight / 600.0);
  width_ = static_cast<int>(std::lround(800 * scale));
  height_ = static_cast<int>(std::lround(600 * scale));
  left_ = (screenWidth - width_) / 2;
  top_ = (screenHeight - height_) / 2;
}

ScreenPosition ScreenGeometry::ToScreen(int x, int y) const {
  // Doubling keeps the half-pixel centre in whole numbers: 1280 wide, x 380 gives 761 * 1280 /
  // 1600 = 608.
  return {left_ + static_cast<int>((2LL * x + 1) * width_ / 1600),
          top_ + static_cast<int>((2LL * y + 1) * height_ / 1200)};
}

ScreenPosition ScreenGeometry::ToPicture(int x, int y) const {
  const auto along = [](int at, int origin, int shown, int size) {
    // Clamping takes a bar point to the edge: with top 32, y 10 gets offset 0, row 0.
    const long long offset = std::clamp(at - origin, 0, shown - 1);
    return static_cast<int>((2 * offset + 1) * size / (2LL * shown));
  };
  return {along(x, left_, width_, 800), along(y, top_, height_, 600)};
}

XwdImage ScreenGeometry::Picture(const XwdImage& screen) const {
  // Unscaled is not enough: on 1000x600 the picture keeps its size but starts at x 100.
  if (Unscaled() && screen.Width() == 800 && screen.Height() == 600) return screen;
  std::vector<std::uint16_t> pixels;
  pixels.reserve(800 * 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      const ScreenPosition at = ToScreen(x, y);
      pixels.push_back(screen.At(at.x, at.y));
    }
  }
  return XwdImage::FromPixels(800, 600, std::move(pixels));
}
