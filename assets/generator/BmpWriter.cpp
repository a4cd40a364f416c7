/*
 * Serialises an Image in one pass: 54 bytes of headers, then the pixels in blue, green, red order.
 * The sizes are worked out first because the headers state them ahead of the pixels.
 */
#include "assets/generator/BmpWriter.h"

#include "assets/generator/ByteWriter.h"

namespace assetgen {

std::vector<std::uint8_t> EncodeBmp(const Image& image) {
  constexpr std::uint32_t kHeadersSize = 14 + 40;
  // Integer division rounds the row up to a multiple of 4: width 30 needs 90 bytes and gets 92, so
  // the pad loop adds 2 zeros.
  const auto rowSize = static_cast<std::uint32_t>((image.width * 3 + 3) / 4 * 4);
  const std::uint32_t dataSize = rowSize * static_cast<std::uint32_t>(image.height);
  std::vector<std::uint8_t> out;
  out.reserve(kHeadersSize + dataSize);
  PutText(out, "BM");
  PutU32(out, kHeadersSize + dataSize);
  PutU32(out, 0);
  PutU32(out, kHeadersSize);
  PutU32(out, 40);
  PutU32(out, static_cast<std::uint32_t>(image.width));
  // A positive height declares bottom-up rows, so it must agree with the downward loop over y.
  PutU32(out, static_cast<std::uint32_t>(image.height));
  PutU16(out, 1);
  PutU16(out, 24);
  PutU32(out, 0);  // BI_RGB
  PutU32(out, dataSize);
  PutU32(out, 2835);  // 72 dpi
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb8 c = image.At(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (auto pad = static_cast<std::uint32_t>(image.width * 3); pad < rowSize; ++pad) {
      out.push_back(0);
    }
  }
  return out;
}

}  // namespace assetgen
