/*
 * Pictures are painted in call order into a grid of optional 16-bit colours, one per pixel of the
 * area, and both Mismatch overloads compare a screen with that grid. An empty entry is not
 * compared: drawing fills entries and Ignore empties them, so Ignore must follow the drawing it
 * masks.
 */
#include "tests/e2e/ExpectedScreen.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

// The right and bottom edges are outside: an area 800 wide from 0 holds x = 799 but not 800.
bool Inside(Rect area, int x, int y) {
  return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

std::string Hex(std::uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

}  // namespace

ExpectedScreen::ExpectedScreen(Rect area) : area_(area), pixels_(static_cast<std::size_t>(area.width) * area.height) {}

void ExpectedScreen::Draw(const BmpImage& picture, int x, int y) {
  for (int py = 0; py < picture.Height(); ++py) {
    for (int px = 0; px < picture.Width(); ++px) {
      if (Inside(area_, x + px, y + py)) At(x + px, y + py) = ToRgb565(picture.At(px, py));
    }
  }
}

void ExpectedScreen::DrawKeyed(const BmpImage& picture, int x, int y, Rgb key) {
  for (int py = 0; py < picture.Height(); ++py) {
    for (int px = 0; px < picture.Width(); ++px) {
      const Rgb colour = picture.At(px, py);
      if (colour == key || !Inside(area_, x + px, y + py)) continue;
      std::optional<std::uint16_t>& pixel = At(x + px, y + py);
      // With the key (255, 128, 128), a pixel (255, 130, 128) is not the key yet also converts to
      // 0xFC10, so even what an earlier picture put here is forgotten.
      if (ToRgb565(colour) == ToRgb565(key)) {
        pixel.reset();
      } else {
        pixel = ToRgb565(colour);
      }
    }
  }
}

void ExpectedScreen::Ignore(Rect area) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (Inside(area_, x, y)) At(x, y).reset();
    }
  }
}

std::optional<std::string> ExpectedScreen::Mismatch(const XwdImage& screen) const {
  // The loops below read the screen at the area's own coordinates, which only fits an unscaled
  // 800x600 screen.
  if (screen.Width() != kWidth || screen.Height() != kHeight) {
    return "the screen is " + std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()) + ", not 800x600";
  }
  int wrong = 0;
  std::ostringstream first;
  for (int y = area_.y; y < area_.y + area_.height; ++y) {
    for (int x = area_.x; x < area_.x + area_.width; ++x) {
      const std::optional<std::uint16_t>& expected =
          pixels_[static_cast<std::size_t>(y - area_.y) * area_.width + (x - area_.x)];
      if (!expected || *expected == screen.At(x, y)) continue;
      if (wrong++ == 0) {
        first << "(" << x << ", " << y << ") is " << Hex(screen.At(x, y)) << ", expected " << Hex(*expected);
      }
    }
  }
  if (wrong == 0) return std::nullopt;
  return std::to_string(wrong) + " pixels differ, first " + first.str();
}

// Walks screen pixels and maps each back to the picture, so on an enlarged picture one wrong
// picture pixel can count several times.
std::optional<std::string> ExpectedScreen::Mismatch(const XwdImage& screen, const ScreenGeometry& geometry) const {
  const Rect picture{geometry.Left(), geometry.Top(), geometry.Width(), geometry.Height()};
  int wrong = 0;
  std::ostringstream first;
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      // Black stands for the bars; inside the picture it gives way to the grid's entry, or to no
      // expectation outside the area.
      std::optional<std::uint16_t> expected = 0;
      if (Inside(picture, x, y)) {
        const ScreenPosition p = geometry.ToPicture(x, y);
        expected = Inside(area_, p.x, p.y)
                       ? pixels_[static_cast<std::size_t>(p.y - area_.y) * area_.width + (p.x - area_.x)]
                       : std::nullopt;
      }
      if (!expected || *expected == screen.At(x, y)) continue;
      if (wrong++ == 0) {
        first << "screen (" << x << ", " << y << ") is " << Hex(screen.At(x, y)) << ", expected " << Hex(*expected);
      }
    }
  }
  if (wrong == 0) return std::nullopt;
  return std::to_string(wrong) + " screen pixels differ, first " + first.str();
}

bool AnyPixelEquals(const XwdImage& screen, Rect area, std::uint16_t value) {
  // Clamping to the screen keeps reads in bounds; an area wholly off it gives false.
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, screen.Height()); ++y) {
    for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, screen.Width()); ++x) {
      if (screen.At(x, y) == value) return true;
    }
  }
  return false;
}
