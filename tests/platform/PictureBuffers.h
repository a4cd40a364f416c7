#pragma once
// Plain-memory pictures and windows for the presenting tests: an 800 by 600 RGB565 picture and a
// window buffer of any pixel size, both with padded rows so that pitches are honoured, and the
// window pixel layouts they use most.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/PictureScaler.h"
#include "platform/pictures/PictureGeometry.h"

namespace test_pictures {

inline constexpr PixelLayout kXrgb8888{4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0};
inline constexpr PixelLayout kRgb24{3, 0x0000FF, 0x00FF00, 0xFF0000, 0};

inline bool Inside(const PixelRect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

class Picture {
 public:
  static constexpr std::size_t kPitch = (kPictureWidth + 8) * 2;

  Picture() : data_(kPitch / 2 * kPictureHeight, 0xDEAD) {}

  std::uint16_t At(int x, int y) const { return data_[static_cast<std::size_t>(y) * kPitch / 2 + x]; }
  void Set(int x, int y, std::uint16_t value) { data_[static_cast<std::size_t>(y) * kPitch / 2 + x] = value; }
  const std::uint16_t* Pixels() const { return data_.data(); }
  std::size_t Pitch() const { return kPitch; }
  bool operator==(const Picture&) const = default;

 private:
  std::vector<std::uint16_t> data_;
};

// Every pixel unlike its neighbours, so that a pixel taken from the wrong place shows.
inline std::uint16_t Mixed(int x, int y, unsigned seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1U ^ static_cast<std::uint32_t>(y) * 0x85EBCA77U ^ seed;
  h ^= h >> 15;
  h *= 0x2C1B3C6DU;
  h ^= h >> 12;
  return static_cast<std::uint16_t>(h);
}

inline Picture Varied(unsigned seed) {
  Picture p;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) p.Set(x, y, Mixed(x, y, seed));
  }
  return p;
}

class WindowBuffer {
 public:
  // Every byte starts as `fill`.
  WindowBuffer(int width, int height, int bytesPerPixel, std::uint8_t fill)
      : width_(width),
        height_(height),
        bytes_(bytesPerPixel),
        fill_(fill),
        pitch_(static_cast<std::size_t>(width * bytesPerPixel + 15) / 4 * 4),
        data_(pitch_ * static_cast<std::size_t>(height), fill) {}

  std::uint8_t* Pixels() { return data_.data(); }
  std::size_t Pitch() const { return pitch_; }
  // The pixel's value, its bytes least significant first.
  std::uint32_t At(int x, int y) const {
    const std::uint8_t* at = &data_[static_cast<std::size_t>(y) * pitch_ + static_cast<std::size_t>(x) * bytes_];
    std::uint32_t value = 0;
    for (int i = bytes_ - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
  }
  // The value of a pixel never written.
  std::uint32_t Untouched() const {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes_; ++i) value = value << 8 | fill_;
    return value;
  }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_;
  int height_;
  int bytes_;
  std::uint8_t fill_;
  std::size_t pitch_;
  std::vector<std::uint8_t> data_;
};

// The first pixel where two windows of one size differ, as "(x, y)"; empty when none does.
inline std::string FirstDifference(const WindowBuffer& a, const WindowBuffer& b) {
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y))
        return std::string("(").append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
    }
  }
  return "";
}

}  // namespace test_pictures
