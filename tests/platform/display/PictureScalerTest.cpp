#include "platform/display/PictureScaler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/platform/PictureBuffers.h"

namespace {

using test_pictures::kRgb24;
using test_pictures::kXrgb8888;
using test_pictures::Picture;
using test_pictures::WindowBuffer;

// The values are bytes per pixel, the red, green and blue masks, and last the bits that are set in
// every converted pixel. With this layout black therefore becomes 0xFF000000, not 0.
constexpr PixelLayout kArgb8888{4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
constexpr PixelLayout kAbgr8888{4, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
// Green has five bits here against six in the source, so this layout shows how a channel is
// rounded when it narrows.
constexpr PixelLayout kRgb555{2, 0x7C00, 0x03E0, 0x001F, 0};
constexpr PixelLayout kBgr565{2, 0x001F, 0x07E0, 0xF800, 0};

struct Conversion {
  std::uint16_t colour;
  PixelLayout layout;
  std::uint32_t value;
};

// Each channel is scaled to its new maximum and rounded. 0x0821 holds 1 in all three channels:
// 255/31 is 8.2 and gives 8 for red and blue, 255/63 is 4.05 and gives 4 for green, hence
// 0x080408. Narrowed to five bits, green 1 gives 31/63, which rounds to 0, while green 2 gives
// 62/63, which rounds to 1 and lands at 0x0020.
constexpr Conversion kConversions[] = {
    {0x0000, kXrgb8888, 0x000000},   {0xFFFF, kXrgb8888, 0xFFFFFF},   {0xF800, kXrgb8888, 0xFF0000},
    {0x07E0, kXrgb8888, 0x00FF00},   {0x001F, kXrgb8888, 0x0000FF},   {0x0821, kXrgb8888, 0x080408},
    {0x0000, kArgb8888, 0xFF000000}, {0xF800, kAbgr8888, 0xFF0000FF}, {0x001F, kRgb24, 0xFF0000},
    {0x07E0, kRgb555, 0x03E0},       {0x0020, kRgb555, 0x0000},       {0x0040, kRgb555, 0x0020},
    {0xF81F, kBgr565, 0xF81F},       {0x1234, kRgb565Layout, 0x1234},
};

TEST(PictureScaler, ColoursConvertChannelByChannelRounded) {
  for (const Conversion& c : kConversions) {
    EXPECT_EQ(ConvertRgb565(c.colour, c.layout), c.value) << std::hex << c.colour;
  }
}

// What a test on a 24-bit screen relies on: dropping the low bits gives back the 565 value.
TEST(PictureScaler, EveryColourComesBackFromEightBitChannels) {
  for (unsigned c = 0; c < 0x10000; ++c) {
    const std::uint32_t v = ConvertRgb565(static_cast<std::uint16_t>(c), kXrgb8888);
    // Keeps the top five, six and five bits of the 8-bit channels and packs them again. For
    // 0x080408 that is 8 >> 3, 4 >> 2 and 8 >> 3, all 1, which is 0x0821 again.
    const unsigned back = ((v >> 19) & 0x1F) << 11 | ((v >> 10) & 0x3F) << 5 | ((v >> 3) & 0x1F);
    ASSERT_EQ(back, c);
  }
}

TEST(PictureScaler, SupportsTwoToFourBytesWithThreeColourMasks) {
  EXPECT_TRUE(PictureScaler::Supports(kXrgb8888));
  EXPECT_TRUE(PictureScaler::Supports(kRgb24));
  EXPECT_TRUE(PictureScaler::Supports(kRgb565Layout));
  // Refused in turn: a single byte per pixel, empty masks, and a red mask that is split in two and
  // shares bits with blue.
  EXPECT_FALSE(PictureScaler::Supports({1, 0xE0, 0x1C, 0x03, 0}));
  EXPECT_FALSE(PictureScaler::Supports({4, 0, 0, 0, 0}));
  EXPECT_FALSE(PictureScaler::Supports({4, 0x00FF00FF, 0x0000FF00, 0x000000FF, 0}));
}

struct ScaleCase {
  int width;
  int height;
  PixelLayout layout;
};

// Every window pixel, bars aside, shows the picture pixel that the pointer mapping puts under it,
// converted to the window's format; the bars are left as they were.
TEST(PictureScaler, WholePictureMatchesThePointerMappingAtEveryPixel) {
  const Picture picture = test_pictures::Varied(1);
  for (const ScaleCase& c :
       {ScaleCase{1920, 1080, kXrgb8888}, ScaleCase{1366, 768, kArgb8888}, ScaleCase{1280, 1024, kRgb24},
        ScaleCase{800, 600, kRgb565Layout}, ScaleCase{1280, 800, kRgb555}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const PixelRect shown = FitPicture(c.width, c.height);
    const PictureScaler scaler(c.layout, shown);
    WindowBuffer window(c.width, c.height, c.layout.bytesPerPixel, 0xAB);
    const PixelRect written =
        scaler.Scale(picture.Pixels(), picture.Pitch(), {0, 0, 800, 600}, window.Pixels(), window.Pitch());
    EXPECT_EQ(written, shown);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const bool inside = x >= shown.x && x < shown.x + shown.w && y >= shown.y && y < shown.y + shown.h;
        const Point p = WindowToPicture(shown, {x, y});
        const std::uint32_t expected = inside ? ConvertRgb565(picture.At(p.x, p.y), c.layout) : window.Untouched();
        ASSERT_EQ(window.At(x, y), expected) << "at (" << x << ", " << y << ")";
      }
    }
  }
}

// A rectangle of the picture writes exactly the window pixels that show it.
TEST(PictureScaler, AnAreaWritesOnlyTheWindowPixelsShowingIt) {
  const Picture picture = test_pictures::Varied(2);
  // At this size a picture pixel is 4/3 window pixels wide, so some picture columns take one
  // window column and others two. The edges of an area must follow that uneven pattern.
  const PixelRect shown = FitPicture(1280, 800);
  const PictureScaler scaler(kXrgb8888, shown);
  // The last two areas reach past the picture and must be cut to it: from (790, 590) only 10 by 10
  // pixels remain, and from (-8, -8) only the pixel (0, 0).
  for (const PixelRect area : {PixelRect{0, 0, 16, 16}, PixelRect{333, 127, 41, 3}, PixelRect{784, 592, 16, 8},
                               PixelRect{790, 590, 40, 40}, PixelRect{-8, -8, 9, 9}}) {
    WindowBuffer window(1280, 800, 4, 0x11);
    const PixelRect written = scaler.Scale(picture.Pixels(), picture.Pitch(), area, window.Pixels(), window.Pitch());
    for (int y = 0; y < 800; ++y) {
      for (int x = 0; x < 1280; ++x) {
        const Point p = WindowToPicture(shown, {x, y});
        const bool showsArea = x >= shown.x && x < shown.x + shown.w && y >= shown.y && y < shown.y + shown.h &&
                               p.x >= area.x && p.x < area.x + area.w && p.y >= area.y && p.y < area.y + area.h;
        const bool inWritten =
            x >= written.x && x < written.x + written.w && y >= written.y && y < written.y + written.h;
        // The returned rectangle has to be exact in both directions, neither missing a pixel that
        // shows the area nor including one that doesn't.
        ASSERT_EQ(inWritten, showsArea) << "(" << x << ", " << y << ")";
        ASSERT_EQ(window.At(x, y), showsArea ? ConvertRgb565(picture.At(p.x, p.y), kXrgb8888) : window.Untouched())
            << "(" << x << ", " << y << ")";
      }
    }
  }
}

constexpr PixelLayout kRgb30{4, 0x3FF00000, 0x000FFC00, 0x000003FF, 0};

// A picture of two colours: `odd` where x + y is odd (a checkerboard), or only in column `column`.
Picture TwoColours(std::uint16_t even, std::uint16_t odd, int column = -1) {
  Picture p;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const bool marked = column < 0 ? (x + y) % 2 == 1 : x == column;
      p.Set(x, y, marked ? odd : even);
    }
  }
  return p;
}

struct Mean {
  const char* name;
  int width;
  int height;
  PixelLayout layout;
  Picture picture;
  WindowPoint at;  // window pixel, from the top-left of the shown picture
  std::uint32_t value;
};

// A window smaller than the picture shows each pixel as the mean of the picture pixels under it,
// weighted by how much of each it covers, rounded, in the window's channel depth.
TEST(PictureScaler, SmallerWindowsShowTheMeanOfThePicturePixelsUnderEachPixel) {
  const Picture checkers = TwoColours(0x0000, 0xFFFF);
  const Picture line = TwoColours(0x0000, 0xFFFF, 9);
  const Mean means[] = {
      {"half size, black and white checkers", 400, 300, kXrgb8888, checkers, {7, 3}, 0x808080},
      {"half size, in 565", 400, 300, kRgb565Layout, checkers, {0, 0}, 0x8410},
      {"half size, in 10-bit channels", 400, 300, kRgb30, checkers, {399, 299}, 512U << 20 | 512U << 10 | 512U},
      // Window pixel (0, 0) covers picture pixel (0, 0) whole and a ninth of (1, 0) and (0, 1):
      // 255 x (720 x 80 + 80 x 720) / (800 x 800), in 720ths of a picture pixel.
      {"960x540, checkers", 960, 540, kXrgb8888, checkers, {0, 0}, 0x2E2E2E},
      // Window column 8 covers picture columns 8 (a tenth of it) and 9 (nine tenths).
      {"960x540, the line's column", 960, 540, kXrgb8888, line, {8, 17}, 0xE6E6E6},
      {"960x540, left of the line", 960, 540, kXrgb8888, line, {7, 17}, 0x000000},
      {"960x540, right of the line", 960, 540, kXrgb8888, line, {9, 17}, 0x000000},
      {"960x540, red and blue", 960, 540, kRgb24, TwoColours(0xF800, 0x001F), {0, 0}, 0x2E00D1},
  };
  for (const Mean& c : means) {
    SCOPED_TRACE(c.name);
    const PixelRect shown = FitPicture(c.width, c.height);
    const PictureScaler scaler(c.layout, shown);
    WindowBuffer window(c.width, c.height, c.layout.bytesPerPixel, 0xAB);
    EXPECT_EQ(scaler.Scale(c.picture.Pixels(), c.picture.Pitch(), {0, 0, 800, 600}, window.Pixels(), window.Pitch()),
              shown);
    EXPECT_EQ(window.At(shown.x + c.at.x, shown.y + c.at.y), c.value)
        << std::hex << window.At(shown.x + c.at.x, shown.y + c.at.y);
  }
}

// One colour stays that colour exactly, as large windows show it.
TEST(PictureScaler, SmallerWindowsKeepAPlainColourExact) {
  for (const PixelLayout& layout : {kXrgb8888, kRgb565Layout, kRgb30, kRgb24}) {
    for (const std::uint16_t colour : {std::uint16_t{0x0821}, std::uint16_t{0xFFFF}, std::uint16_t{0x7BEF}}) {
      const Picture plain = TwoColours(colour, colour);
      const PixelRect shown = FitPicture(719, 539);
      const PictureScaler scaler(layout, shown);
      WindowBuffer window(719, 539, layout.bytesPerPixel, 0xAB);
      scaler.Scale(plain.Pixels(), plain.Pitch(), {0, 0, 800, 600}, window.Pixels(), window.Pitch());
      for (int y = shown.y; y < shown.y + shown.h; ++y) {
        for (int x = shown.x; x < shown.x + shown.w; ++x) {
          ASSERT_EQ(window.At(x, y), ConvertRgb565(colour, layout)) << std::hex << colour << " at " << x << ", " << y;
        }
      }
    }
  }
}

// Scaling only a changed area gives the window what scaling the whole picture gives.
TEST(PictureScaler, SmallerWindowsTakeAChangedAreaAsTheWholePicture) {
  const Picture before = test_pictures::Varied(7);
  for (const PixelRect area :
       {PixelRect{0, 0, 16, 16}, PixelRect{333, 127, 41, 3}, PixelRect{784, 592, 16, 8}, PixelRect{9, 10, 1, 1}}) {
    Picture after = before;
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) after.Set(x, y, static_cast<std::uint16_t>(~before.At(x, y)));
    }
    const PixelRect shown = FitPicture(960, 540);
    const PictureScaler scaler(kXrgb8888, shown);
    WindowBuffer changed(960, 540, 4, 0), whole(960, 540, 4, 0);
    scaler.Scale(before.Pixels(), before.Pitch(), {0, 0, 800, 600}, changed.Pixels(), changed.Pitch());
    scaler.Scale(after.Pixels(), after.Pitch(), area, changed.Pixels(), changed.Pitch());
    scaler.Scale(after.Pixels(), after.Pitch(), {0, 0, 800, 600}, whole.Pixels(), whole.Pitch());
    ASSERT_EQ(test_pictures::FirstDifference(changed, whole), "") << "area at (" << area.x << ", " << area.y << ")";
  }
}

// Rows written eight pixels at a time, where the processor can, give exactly the pixels that the
// colour table and the column map give one at a time: every 565 colour, in three layouts of 8-bit
// channels, at widths that scale the picture by odd factors, for areas with ragged edges.
TEST(PictureScaler, WideRowsGiveWhatPixelByPixelGives) {
  Picture picture = test_pictures::Varied(5);
  // The 65536 colours fill rows 0 to 80 and row 81 up to column 735; the rest keeps the varied
  // picture. Only the area of the whole picture covers all of them.
  for (int c = 0; c < 1 << 16; ++c) picture.Set(c % 800, c / 800, static_cast<std::uint16_t>(c));
  const PixelRect areas[] = {{0, 0, 800, 600}, {333, 27, 41, 3}, {1, 0, 7, 600}, {784, 592, 16, 8}, {5, 81, 790, 2}};
  for (const PixelLayout& layout : {kXrgb8888, kArgb8888, kAbgr8888}) {
    for (auto [width, height] : {std::pair{801, 600}, {1024, 768}, {1366, 768}, {1920, 1080}, {2560, 1440}}) {
      const PixelRect shown = FitPicture(width, height);
      const PictureScaler wide(layout, shown);
      // The third argument turns the wide path off, which makes this scaler the reference.
      const PictureScaler narrow(layout, shown, false);
      for (const PixelRect& area : areas) {
        // Both buffers start with the same fill, so the pixels outside the area are compared as
        // well.
        WindowBuffer a(width, height, 4, 0x11), b(width, height, 4, 0x11);
        wide.Scale(picture.Pixels(), picture.Pitch(), area, a.Pixels(), a.Pitch());
        narrow.Scale(picture.Pixels(), picture.Pitch(), area, b.Pixels(), b.Pitch());
        ASSERT_EQ(test_pictures::FirstDifference(a, b), "")
            << width << "x" << height << ", area at (" << area.x << ", " << area.y << ")";
      }
    }
  }
}

}  // namespace
