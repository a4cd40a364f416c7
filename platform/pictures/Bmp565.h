#pragma once
// Decodes an uncompressed 24-bit BMP, the kind the game's pictures are, straight into RGB565
// pixels, each channel truncated as SDL's conversion truncates it. It does in one pass what SDL's
// loader and its generic conversion take several milliseconds of every start for.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct Picture565 {
  int width = 0;
  int height = 0;
  std::vector<std::uint16_t> pixels;  // top row first, width pixels a row
};

// No value for any other kind of BMP, or for one whose sizes do not fit its bytes: the caller then
// takes SDL's loader, which reads every kind and reports what is wrong.
std::optional<Picture565> Decode24BitBmp(std::span<const std::uint8_t> bmp);
