/*
 * Reads the whole file into memory, checks the header fields it relies on, then unpacks the rows
 * into a top-down array of Rgb. The size check comes before the first pixel is copied, which is
 * why the copying loop can index the bytes unchecked.
 */
#include "tests/e2e/BmpImage.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Works from the highest address down, so the first byte ends up least significant: bytes 36 01
// give 0x0136. at() throws std::out_of_range beyond the end.
std::uint32_t Little(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes.at(at + i);
  return value;
}

}  // namespace

BmpImage BmpImage::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  const auto fail = [&](const std::string& why) { return std::runtime_error(path + ": " + why); };
  // A file that cannot be opened yields no bytes and fails here too.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') throw fail("not a BMP file");
  const std::uint32_t dataOffset = Little(bytes, 10, 4);
  const auto width = static_cast<std::int32_t>(Little(bytes, 18, 4));
  const auto storedHeight = static_cast<std::int32_t>(Little(bytes, 22, 4));
  if (Little(bytes, 28, 2) != 24 || Little(bytes, 30, 4) != 0) throw fail("not uncompressed 24-bit");
  const int height = std::abs(storedHeight);
  if (width <= 0 || height == 0) throw fail("empty picture");
  // Rows are padded to 4 bytes and stored bottom-up unless the height is negative.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  // A width of 5 needs 15 bytes a row, padded to a stride of 16.
  if (bytes.size() < dataOffset + stride * height) throw fail("truncated pixel data");

  BmpImage image;
  image.width_ = width;
  image.height_ = height;
  image.pixels_.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const int storedRow = storedHeight > 0 ? height - 1 - y : y;
    const std::size_t row = dataOffset + stride * storedRow;
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + 3 * static_cast<std::size_t>(x);
      // The file holds blue, green, red.
      image.pixels_.push_back(Rgb{bytes[at + 2], bytes[at + 1], bytes[at]});
    }
  }
  return image;
}
