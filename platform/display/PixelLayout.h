#pragma once
// How a window stores a pixel: its size in bytes and the channels' bit masks within the pixel's
// value (native byte order; a 3-byte pixel is the low three bytes, least significant first).

#include <cstdint>

struct PixelLayout {
  int bytesPerPixel = 4;
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  std::uint32_t alpha = 0;
  bool operator==(const PixelLayout&) const = default;
};

// The picture's own layout, which a 16-bit window shares.
inline constexpr PixelLayout kRgb565Layout{2, 0xF800, 0x07E0, 0x001F, 0};
