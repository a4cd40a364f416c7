/*
 * Checks the PNG encoder byte by byte at computed offsets, without a decoder. A two-pixel picture
 * covers the signature, chunk lengths and checksums, and a large one covers the splitting of its
 * data into several stored blocks.
 */
#include "assets/generator/PngWriter.h"

#include <gtest/gtest.h>

#include "assets/generator/IconArt.h"

namespace {

using assetgen::EncodePng;
using assetgen::Image;
using assetgen::Rgb8;

// PNG stores its numbers high byte first. The caller must make sure that four bytes exist from at
// onwards.
std::uint32_t BigU32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

TEST(PngWriter, WritesAValidStoredRgbPicture) {
  const Image image{2, 1, {Rgb8{255, 0, 0}, Rgb8{0, 0, 255}}};
  const auto png = EncodePng(image);
  ASSERT_GE(png.size(), 8u + 25 + 12);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  // The 13-byte header chunk follows the 8-byte signature; its length and type take 8 more bytes,
  // which puts the width at 16.
  EXPECT_EQ(BigU32(png, 8), 13u);
  EXPECT_EQ(BigU32(png, 16), 2u);  // width
  EXPECT_EQ(BigU32(png, 20), 1u);  // height
  // The end chunk's check value is fixed: it proves the CRC.
  EXPECT_EQ(BigU32(png, png.size() - 4), 0xAE426082u);
  // IDAT: zlib header, one stored block of 1 + 6 bytes (filter byte and two pixels), Adler-32.
  const std::size_t idat = 8 + 25;
  EXPECT_EQ(BigU32(png, idat), 2u + 5 + 7 + 4);
  const std::vector<std::uint8_t> raw{0, 255, 0, 0, 0, 0, 255};
  const std::size_t data = idat + 8;
  EXPECT_EQ(png[data + 2], 1);  // last block, stored
  // Low byte of the block's length, which deflate stores low byte first.
  EXPECT_EQ(png[data + 3], 7);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin() + data + 7, png.begin() + data + 14), raw);
  // Adler-32 worked out independently over the uncompressed bytes; its first sum starts at 1, not
  // 0.
  std::uint32_t a = 1, b = 0;
  for (auto byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(BigU32(png, data + 14), (b << 16) | a);
}

TEST(PngWriter, LargePicturesSplitIntoStoredBlocks) {
  const Image big{200, 200, std::vector<Rgb8>(200 * 200, Rgb8{1, 2, 3})};
  const auto png = EncodePng(big);
  const std::size_t raw = 200 * (1 + 200 * 3);
  // Rounds up, as a stored block holds at most 65535 bytes: 120200 raw bytes need 2 blocks, each
  // with a 5-byte header.
  const std::size_t blocks = (raw + 65534) / 65535;
  EXPECT_EQ(BigU32(png, 8 + 25), 2 + blocks * 5 + raw + 4);
}

}  // namespace
