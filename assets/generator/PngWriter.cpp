/*
 * Serialises an image into a complete PNG in memory: signature, header chunk, one data chunk and
 * end chunk, in the order the format demands. Pixel rows are first gathered into one buffer, which
 * is wrapped as a zlib stream without compression and then as a chunk. Multi-byte PNG fields go
 * through one big-endian helper, whereas the deflate block lengths are little-endian and written
 * by hand.
 */
#include "assets/generator/PngWriter.h"

#include <array>
#include <string_view>

namespace assetgen {
namespace {

void PutBigU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
    // is applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  PutBigU32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the type and data but not the
  // length.
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigU32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out{0x78, 0x01};
  constexpr std::size_t kBlock = 65535;
  // The test for zero lets empty input through once, producing the single final block that a valid
  // stream still needs. Lengths are 16-bit, hence the block limit: 70000 bytes become blocks of
  // 65535 and 4465.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
    const std::size_t length = std::min(kBlock, raw.size() - at);
    const bool last = at + length >= raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(length));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    // The format repeats the length as its complement, low byte first, so a decoder can check it.
    out.push_back(static_cast<std::uint8_t>(~length));
    out.push_back(static_cast<std::uint8_t>(~length >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    if (last) break;
  }
  // Adler-32 of the uncompressed bytes, which closes a zlib stream. Reducing at each step keeps
  // both sums within 16 bits, so they can be packed together.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigU32(out, (b << 16) | a);
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigU32(header, static_cast<std::uint32_t>(image.width));
  PutBigU32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  PutChunk(out, "IHDR", header);

  std::vector<std::uint8_t> raw;
  for (int y = 0; y < image.height; ++y) {
    // Every row starts with its own filter byte, so the buffer holds height * (1 + 3 * width)
    // bytes.
    raw.push_back(0);  // no filter
    for (int x = 0; x < image.width; ++x) {
      const Rgb8 c = image.At(x, y);
      raw.insert(raw.end(), {c.r, c.g, c.b});
    }
  }
  PutChunk(out, "IDAT", StoredZlib(raw));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace assetgen
