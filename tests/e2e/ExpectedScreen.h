#pragma once
// What part of the screen should show, built by drawing the artwork as the game would, so a test
// can compare the real screen with it pixel for pixel.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/BmpImage.h"
#include "tests/e2e/ScreenGeometry.h"
#include "tests/e2e/XwdImage.h"

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class ExpectedScreen {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  // Nothing is expected until something is drawn, and nothing ever outside `area`, which lies
  // on the screen.
  explicit ExpectedScreen(Rect area = {0, 0, kWidth, kHeight});

  // Every pixel of the picture, top-left corner at (x, y), clipped to the screen.
  void Draw(const BmpImage& picture, int x, int y);
  // As the game draws keyed pictures: pixels of exactly `key` leave what lies beneath. A pixel
  // that only converts to the key's 16-bit value may be drawn or left out, so it is not compared.
  void DrawKeyed(const BmpImage& picture, int x, int y, Rgb key);
  // Pixels whose content this check does not know (text, animation, the pointer).
  void Ignore(Rect area);

  // Empty when the screen shows every expected pixel; otherwise the number of wrong pixels and
  // the first of them.
  std::optional<std::string> Mismatch(const XwdImage& screen) const;
  bool Matches(const XwdImage& screen) const { return !Mismatch(screen); }
  // The same for the whole screen, on which the picture lies as `geometry` says: every screen pixel
  // shows the expected picture pixel that an X screen of its size shows there, and the bars are black.
  std::optional<std::string> Mismatch(const XwdImage& screen, const ScreenGeometry& geometry) const;

 private:
  // The expectation at screen point (x, y), which must lie inside the area.
  std::optional<std::uint16_t>& At(int x, int y) {
    return pixels_[static_cast<std::size_t>(y - area_.y) * area_.width + (x - area_.x)];
  }

  Rect area_;
  std::vector<std::optional<std::uint16_t>> pixels_;
};

// True when some pixel of `area` on the screen holds `value`.
bool AnyPixelEquals(const XwdImage& screen, Rect area, std::uint16_t value);
