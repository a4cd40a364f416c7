#pragma once
// Scaling of the 16-bit RGB565 picture into a window that shows it with fewer pixels than it has
// (an X screen of 960x540 shows it 720x540): each window pixel is the mean of the picture pixels
// it covers, each weighted by how much of it lies under the window pixel, channel by channel in
// the window's own channel depth. Nothing is dropped, so thin lines and text stay legible.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display/PixelLayout.h"
#include "platform/pictures/PictureGeometry.h"

class PictureAverager {
 public:
  // For the picture shown at `shown` in windows of this layout, which PictureScaler must support.
  PictureAverager(const PixelLayout& layout, PixelRect shown);

  // As PictureScaler::Scale: writes every window pixel that covers a picture pixel of `area` and
  // returns their rectangle.
  PixelRect Scale(const std::uint16_t* picture, std::size_t picturePitch, PixelRect area, std::uint8_t* window,
                  std::size_t windowPitch) const;

 private:
  // Along one axis: the picture pixels a window pixel covers, from `first`, with their weights at
  // `weights`, which add up to the picture's length along that axis.
  struct Cover {
    int first;
    int count;
    std::size_t weights;
  };
  struct Axis {
    std::vector<Cover> covers;
    std::vector<std::uint32_t> weights;
    // The window pixels [begin, end) that cover picture pixels [from, to).
    int Begin(int from) const;
    int End(int to) const;
    int shown;
    int size;
  };
  static Axis Along(int shown, int size);

  PixelLayout layout_;
  PixelRect shown_;
  Axis columns_;
  Axis rows_;
  // The window channel values of each 565 channel value, unshifted, and where they go.
  std::vector<std::uint32_t> red_;
  std::vector<std::uint32_t> green_;
  std::vector<std::uint32_t> blue_;
  int redShift_;
  int greenShift_;
  int blueShift_;
};
