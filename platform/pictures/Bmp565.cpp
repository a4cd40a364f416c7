/*
 * Checks the headers, then converts the pixels row by row into a top-first RGB565 picture. Every
 * size is checked before a pixel is read, so the loops need no bounds tests.
 */
#include "platform/pictures/Bmp565.h"

#include <cstdlib>

#include "platform/LittleEndian.h"
#include "platform/pictures/Rgb565.h"

namespace {

// Larger pictures are left to SDL; none of the game's comes near.
constexpr int kMostSide = 1 << 14;

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) { return LittleEndian32(b.data() + at); }

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) { return LittleEndian16(b.data() + at); }

}  // namespace

std::optional<Picture565> Decode24BitBmp(std::span<const std::uint8_t> bmp) {
  constexpr std::size_t kHeaders = 14 + 40;
  if (bmp.size() < kHeaders || bmp[0] != 'B' || bmp[1] != 'M') return std::nullopt;
  const std::uint32_t offset = U32(bmp, 10);
  const auto width = static_cast<std::int32_t>(U32(bmp, 18));
  const auto height = static_cast<std::int32_t>(U32(bmp, 22));
  // Accepts an info header of at least 40 bytes, one plane, 24 bits a pixel and no compression.
  if (U32(bmp, 14) < 40 || U16(bmp, 26) != 1 || U16(bmp, 28) != 24 || U32(bmp, 30) != 0) return std::nullopt;
  // A negative height is a picture stored top row first.
  if (width <= 0 || width > kMostSide || height == 0 || height < -kMostSide || height > kMostSide) return std::nullopt;
  const int rows = std::abs(height);
  // Stored rows are padded to a multiple of 4 bytes: width 5 needs 15 and takes 16.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  // The offset is tested first because one beyond the end would make the subtraction wrap.
  if (offset < kHeaders || offset > bmp.size() || (bmp.size() - offset) / rowBytes < static_cast<std::size_t>(rows)) {
    return std::nullopt;
  }

  Picture565 picture{width, rows, std::vector<std::uint16_t>(static_cast<std::size_t>(width) * rows)};
  for (int y = 0; y < rows; ++y) {
    // With height 3, output row 0 comes from stored row 2.
    const int stored = height > 0 ? rows - 1 - y : y;
    const std::uint8_t* in = bmp.data() + offset + static_cast<std::size_t>(stored) * rowBytes;
    std::uint16_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x, in += 3) {
      // The file stores each pixel as blue, green, red.
      out[x] = PackRgb565(in[2], in[1], in[0]);
    }
  }
  return picture;
}
