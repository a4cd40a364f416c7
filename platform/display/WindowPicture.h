#pragma once
// The picture as a window shows it, kept up to date from frame to frame: only the rectangles of
// the picture that changed are converted into the window's pixels. SDL-free, so that tests and
// benchmarks drive it on plain memory.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display/PictureChanges.h"
#include "platform/display/PictureScaler.h"

class WindowPicture {
 public:
  // For a window of that size and layout, which PictureScaler must support.
  WindowPicture(const PixelLayout& layout, int windowWidth, int windowHeight);

  // Brings the window's pixels (its top-left pixel and pitch in bytes) up to date with the 800 by
  // 600 RGB565 picture, which differs from the last one only within `damage`, and returns the
  // window rectangles written. The first time, and after Invalidate, that is the whole window: the
  // picture and the black bars around it.
  const std::vector<PixelRect>& Update(const std::uint16_t* picture, std::size_t picturePitch, std::uint8_t* window,
                                       std::size_t windowPitch, const PictureDamage& damage = PictureDamage::Whole());
  // The window's pixels were lost or overwritten: the next Update draws all of them again.
  void Invalidate() { whole_ = true; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  const PictureScaler& Scaler() const { return scaler_; }

 private:
  void FillBars(std::uint8_t* window, std::size_t windowPitch) const;

  int width_;
  int height_;
  PictureScaler scaler_;
  PictureChanges changes_;
  bool whole_ = true;
  std::vector<PixelRect> written_;
};
