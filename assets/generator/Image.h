#pragma once
// A finished picture in 8-bit RGB, and the two ways a canvas becomes one: opaque, or keyed on a
// transparent colour that no visible pixel comes near once the display drops to 16 bits.

#include <cstdint>
#include <vector>

#include "assets/generator/Canvas.h"

namespace assetgen {

struct Rgb8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb8&) const = default;
};

// A picture's width and height, as the asset list gives them.
struct PictureSize {
  int width = 0;
  int height = 0;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb8> pixels;  // rows top to bottom
  Rgb8 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline constexpr Rgb8 kWhiteKey{255, 255, 255};
inline constexpr Rgb8 kShipKey{255, 128, 128};
inline constexpr Rgb8 kBlackKey{0, 0, 0};

// The colour the 16-bit display shows for c, widened back to 8 bits per channel.
Rgb8 As565(Rgb8 c);

// Every pixel as painted, taken as fully covered.
Image Flatten(const Canvas& canvas);
// Pixels at least half covered, and lone pixels between four such, keep their colour, moved at
// least margin away from the key in one channel as the display shows it; the rest become the key.
// No dither: a scaled-up picture must show no screen door.
Image FlattenKeyed(const Canvas& canvas, Rgb8 key, int margin);

}  // namespace assetgen
