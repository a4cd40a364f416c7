#include "assets/generator/IconArt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using assetgen::Image;
using assetgen::MakeIcon;

TEST(IconArtTest, EverySizeIsSquareAndLargerOnesRepeatThePaintedPixels) {
  const Image painted = MakeIcon(64);
  ASSERT_EQ(painted.width, 64);
  ASSERT_EQ(painted.height, 64);
  for (const int size : {128, 256}) {
    SCOPED_TRACE(size);
    const Image icon = MakeIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    const int factor = size / 64;
    int differ = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) differ += !(icon.At(x, y) == painted.At(x / factor, y / factor));
    }
    EXPECT_EQ(differ, 0);
  }
}

// Each pixel of a smaller icon is a mean of the painted pixels it covers: the picture stays where
// it was, only softer.
TEST(IconArtTest, SmallerSizesAverageThePaintedPixelsTheyCover) {
  const Image painted = MakeIcon(64);
  for (const int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    const Image icon = MakeIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    // Each icon pixel lies within the colours of the painted pixels under it, channel by channel.
    const double step = 64.0 / size;
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
        for (int py = static_cast<int>(y * step); py < (y + 1) * step; ++py) {
          for (int px = static_cast<int>(x * step); px < (x + 1) * step; ++px) {
            const auto c = painted.At(px, py);
            const int channels[3] = {c.r, c.g, c.b};
            for (int i = 0; i < 3; ++i) {
              low[i] = std::min(low[i], channels[i]);
              high[i] = std::max(high[i], channels[i]);
            }
          }
        }
        const auto c = icon.At(x, y);
        const int channels[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i) wrong += channels[i] < low[i] || channels[i] > high[i];
      }
    }
    EXPECT_EQ(wrong, 0);
    // And the whole keeps its mean colour.
    const auto mean = [](const Image& image) {
      long sum = 0;
      for (const auto& p : image.pixels) sum += p.r + p.g + p.b;
      return static_cast<double>(sum) / static_cast<double>(image.pixels.size());
    };
    EXPECT_NEAR(mean(icon), mean(painted), 1.0);
  }
}

}  // namespace
