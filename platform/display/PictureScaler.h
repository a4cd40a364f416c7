#pragma once
// Scaling of the 16-bit RGB565 picture straight into a window's own pixel format, one rectangle of
// the picture at a time, so that only what changed need be converted: nearest neighbour where the
// window shows the picture at least its own size, by averaging (PictureAverager) where smaller.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/PictureAverager.h"
#include "platform/display/PixelLayout.h"
#include "platform/display/WideRowWriter.h"
#include "platform/pictures/PictureGeometry.h"

// The window value of a 565 colour: each channel scaled to its mask's width and rounded, alpha
// opaque. Where a channel has at least as many bits as in 565, dropping the extra low bits gives
// the 565 value back.
std::uint32_t ConvertRgb565(std::uint16_t colour, const PixelLayout& layout);

class PictureScaler {
 public:
  // Whether the layout can be written: 2, 3 or 4 bytes per pixel, three non-empty colour masks.
  static bool Supports(const PixelLayout& layout);

  // For the picture shown at `shown` (FitPicture) in windows of this layout, which it must support.
  // Rows of 8-bit channels are written eight pixels at a time where the processor can (wideRows);
  // the tests turn that off to compare the two ways.
  PictureScaler(const PixelLayout& layout, PixelRect shown, bool wideRows = true);

  const PixelLayout& Layout() const { return layout_; }
  const PixelRect& Shown() const { return shown_; }

  // Writes every window pixel that shows a picture pixel of `area` (picture coordinates, clipped to
  // the picture) and returns those window pixels' rectangle, empty (w or h 0) when none shows one.
  // Pitches are in bytes; `window` is the window's top-left pixel.
  PixelRect Scale(const std::uint16_t* picture, std::size_t picturePitch, PixelRect area, std::uint8_t* window,
                  std::size_t windowPitch) const;

 private:
  template <int kBytes, typename Convert>
  void ScaleRows(const std::uint16_t* picture, std::size_t picturePitch, PixelRect area, PixelRect target,
                 std::uint8_t* window, std::size_t windowPitch, Convert convert) const;

  PixelLayout layout_;
  PixelRect shown_;
  // Window value of every 565 colour; empty for a 565 window, which takes the values as they are,
  // and where wide rows are written.
  std::vector<std::uint32_t> colours_;
  // Per window column of the shown picture, the picture column it shows.
  std::vector<int> sourceColumn_;
  // Per picture column and row, and one past the last, the first window column or row showing it.
  std::vector<int> firstColumn_;
  std::vector<int> firstRow_;
  std::optional<WideRowWriter> wide_;
  // Where the picture is shown smaller than it is, what scales it instead.
  std::optional<PictureAverager> averaged_;
};
