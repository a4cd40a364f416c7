/*
 * Keeps a window's pixel buffer in step with the picture: changes_ names the areas that differ,
 * scaler_ draws them, and the window rectangles it reports are gathered for the caller. While
 * whole_ is set the buffer's content counts as lost, so Update also paints the bars and reports
 * one rectangle for everything. The returned list is a member that the next Update overwrites.
 */
#include "platform/display/WindowPicture.h"

#include <algorithm>

namespace {

void FillRow(std::uint8_t* at, int pixels, int bytesPerPixel, std::uint32_t value) {
  switch (bytesPerPixel) {
    case 2: {
      auto* row = reinterpret_cast<std::uint16_t*>(at);
      std::fill(row, row + pixels, static_cast<std::uint16_t>(value));
      break;
    }
    case 3:
      for (int i = 0; i < pixels; ++i, at += 3) {
        at[0] = static_cast<std::uint8_t>(value);
        at[1] = static_cast<std::uint8_t>(value >> 8);
        at[2] = static_cast<std::uint8_t>(value >> 16);
      }
      break;
    default: {
      auto* row = reinterpret_cast<std::uint32_t*>(at);
      std::fill(row, row + pixels, value);
      break;
    }
  }
}

}  // namespace

WindowPicture::WindowPicture(const PixelLayout& layout, int windowWidth, int windowHeight)
    : width_(windowWidth), height_(windowHeight), scaler_(layout, FitPicture(windowWidth, windowHeight)) {}

const std::vector<PixelRect>& WindowPicture::Update(const std::uint16_t* picture, std::size_t picturePitch,
                                                    std::uint8_t* window, std::size_t windowPitch,
                                                    const PictureDamage& damage) {
  written_.clear();
  if (whole_) {
    // The remembered picture no longer matches the window's pixels; comparing with it would leave
    // unchanged areas undrawn.
    changes_.Forget();
    FillBars(window, windowPitch);
  }
  for (const PixelRect& area : changes_.Compare(picture, picturePitch, damage)) {
    const PixelRect at = scaler_.Scale(picture, picturePitch, area, window, windowPitch);
    if (!whole_ && at.w > 0 && at.h > 0) written_.push_back(at);
  }
  if (whole_) written_.push_back({0, 0, width_, height_});
  whole_ = false;
  return written_;
}

void WindowPicture::FillBars(std::uint8_t* window, std::size_t windowPitch) const {
  const PixelRect& shown = scaler_.Shown();
  const int bytes = scaler_.Layout().bytesPerPixel;
  const std::uint32_t black = ConvertRgb565(0, scaler_.Layout());
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = window + static_cast<std::size_t>(y) * windowPitch;
    // Rows above and below the picture are black throughout. Beside it, a picture 800 wide at x
    // 100 in a 1000-wide window leaves columns 0 to 99 and 900 to 999 to fill.
    if (y < shown.y || y >= shown.y + shown.h) {
      FillRow(row, width_, bytes, black);
      continue;
    }
    FillRow(row, shown.x, bytes, black);
    const int right = shown.x + shown.w;
    FillRow(row + static_cast<std::size_t>(right) * bytes, width_ - right, bytes, black);
  }
}
