/*
 * Encodes small icon files and reads their bytes back by offset through two little-endian readers.
 * The payloads are arbitrary bytes rather than real pictures, because only the directory and the
 * placing of the data are checked.
 */
#include "assets/generator/IcoWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using assetgen::EncodeIco;
using assetgen::IcoEntry;

std::uint32_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (std::uint32_t{b[at + 1]} << 8);
}
// Joins two 16-bit halves, the lower one first.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// Each entry's directory record names its size and where its bytes lie, and they lie there.
TEST(IcoWriter, DirectoryPointsAtEachPictureInTurn) {
  const std::vector<IcoEntry> entries{{16, {1, 2, 3}}, {48, {4, 5}}, {256, {6, 7, 8, 9}}};
  const std::vector<std::uint8_t> ico = EncodeIco(entries);
  EXPECT_EQ(U16(ico, 0), 0u);
  EXPECT_EQ(U16(ico, 2), 1u);
  ASSERT_EQ(U16(ico, 4), 3u);
  // The data starts after the 6-byte header and three 16-byte records, at 54. The payloads of 3, 2
  // and 4 bytes then lie at 54, 57 and 59, and the file ends at 63.
  std::size_t expectedOffset = 6 + 16 * 3;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(entries[i].size);
    const std::size_t record = 6 + 16 * i;
    // The size has one byte, so 256 is stored as 0.
    EXPECT_EQ(ico[record], entries[i].size == 256 ? 0 : entries[i].size);
    EXPECT_EQ(ico[record + 1], ico[record]);
    EXPECT_EQ(U16(ico, record + 4), 1u);
    EXPECT_EQ(U16(ico, record + 6), 32u);
    ASSERT_EQ(U32(ico, record + 8), entries[i].png.size());
    ASSERT_EQ(U32(ico, record + 12), expectedOffset);
    EXPECT_EQ(
        std::vector<std::uint8_t>(ico.begin() + static_cast<std::ptrdiff_t>(expectedOffset),
                                  ico.begin() + static_cast<std::ptrdiff_t>(expectedOffset + entries[i].png.size())),
        entries[i].png);
    expectedOffset += entries[i].png.size();
  }
  EXPECT_EQ(ico.size(), expectedOffset);
}

TEST(IcoWriter, SizesAnIconCannotHaveAreRefused) {
  for (const int size : {0, 257}) {
    EXPECT_THROW(EncodeIco({{size, {1}}}), std::invalid_argument) << size;
  }
}

}  // namespace
