// The BMP and WAVE encoders, checked by reading their output back.

#include <gtest/gtest.h>

#include "assets/generator/BmpWriter.h"
#include "assets/generator/WavWriter.h"
#include "tests/assets/AssetFiles.h"

namespace {

// Every pixel gets its own colour, so a swapped row, column or channel shows.
assetgen::Image Numbered(int width, int height) {
  assetgen::Image image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.pixels.push_back({static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(100 + y),
                              static_cast<std::uint8_t>(200 + x + y)});
    }
  }
  return image;
}

TEST(FileWritersTest, BmpRowsArePaddedAndStoredBottomUpForEveryWidth) {
  for (int width = 1; width <= 6; ++width) {
    SCOPED_TRACE(width);
    const assetgen::Image image = Numbered(width, 3);
    const std::vector<std::uint8_t> bytes = assetgen::EncodeBmp(image);
    const assetfiles::Bitmap bitmap = assetfiles::ReadBmp(bytes);
    ASSERT_EQ(bitmap.width, width);
    ASSERT_EQ(bitmap.height, 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < width; ++x) {
        const assetgen::Rgb8 c = image.At(x, y);
        EXPECT_EQ(bitmap.At(x, y), (assetfiles::Pixel{c.r, c.g, c.b})) << x << "," << y;
      }
    }
    // The first stored row is the bottom one, blue first.
    EXPECT_EQ(bytes[54], image.At(0, 2).b);
    EXPECT_EQ(bytes[56], image.At(0, 2).r);
  }
}

TEST(FileWritersTest, WavCarriesItsFormatAndInterleavedSamples) {
  const assetgen::Sound sound{2, 44100, {1, -2, 300, -32768, 32767, 0}};
  const std::vector<std::uint8_t> bytes = assetgen::EncodeWav(sound);
  const assetfiles::Wave wave = assetfiles::ReadWav(bytes);
  EXPECT_EQ(wave.channels, 2);
  EXPECT_EQ(wave.sampleRate, 44100);
  EXPECT_EQ(wave.bits, 16);
  EXPECT_EQ(wave.frames, 3);
  EXPECT_EQ(wave.samples, sound.samples);
  EXPECT_EQ(bytes.size(), 44u + 12u);
}

}  // namespace
