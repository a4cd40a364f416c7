/*
 * Checks a 16-bit surface through its pixels: the packing of colours, filling, reading outside the
 * edges, and text written through its canvas. The canvas tests share a fixture that fills a small
 * surface with a known background, draw text on it, and then either scan for the ink colour or
 * look at single pixels. Brush and font settings stay on the canvas between TextOut calls, so a
 * test sets them once and changes only what it compares.
 */
#include <gtest/gtest.h>

#include "platform/pictures/Surface.h"
#include "platform/pictures/TDXImageList.h"
#include "tests/platform/TestMedia.h"

namespace {

// Neither 0, which reads outside the surface return, nor black or white, so an untouched pixel can
// be told from ink and from a filled text box.
constexpr std::uint16_t kSurfaceBackground = 0x1234;

// Every red and green value, and blue values spread over the range, through SDL's own conversion.
TEST(Rgb565, MatchesTheBlittersConversion) {
  // Red follows the column and green the row, so 256 by 256 pixels hold every pair of them, while
  // blue is mixed from both and wrapped to a byte.
  const auto colourAt = [](int x, int y) {
    return RgbColour{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                     static_cast<std::uint8_t>((x * 7 + y * 13) & 0xFF)};
  };
  TPictureCollection pictures;
  pictures.Add("Sweep", test_media::Bmp(256, 256, colourAt), false, {}, true);
  TDirectDrawSurface surface(256, 256);
  pictures.Find("Sweep").Draw(surface, 0, 0, 0);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const RgbColour c = colourAt(x, y);
      ASSERT_EQ(surface.Pixel(x, y), TDirectDrawSurface::Rgb565(c.r, c.g, c.b)) << x << "," << y;
    }
  }
}

TEST(Rgb565, PacksFiveSixFiveBits) {
  EXPECT_EQ(TDirectDrawSurface::Rgb565(255, 255, 255), 0xFFFF);
  EXPECT_EQ(TDirectDrawSurface::Rgb565(255, 0, 0), 0xF800);
  EXPECT_EQ(TDirectDrawSurface::Rgb565(0, 255, 0), 0x07E0);
  EXPECT_EQ(TDirectDrawSurface::Rgb565(0, 0, 255), 0x001F);
  // The low three bits of red and blue and the low two of green are dropped, not rounded, so 7, 3,
  // 7 packs to zero.
  EXPECT_EQ(TDirectDrawSurface::Rgb565(7, 3, 7), 0x0000);
}

TEST(DirectDrawSurface, FillsAndReadsBackAndIsZeroOutside) {
  TDirectDrawSurface surface(800, 600);
  EXPECT_EQ(surface.Width(), 800);
  EXPECT_EQ(surface.Height(), 600);
  surface.Fill(kSurfaceBackground);
  EXPECT_EQ(surface.Pixel(0, 0), kSurfaceBackground);
  EXPECT_EQ(surface.Pixel(799, 599), kSurfaceBackground);
  EXPECT_EQ(surface.Pixel(800, 0), 0);
  EXPECT_EQ(surface.Pixel(0, 600), 0);
  EXPECT_EQ(surface.Pixel(-1, 5), 0);
}

// Where a written text lies on the surface, and which of its pixels took the font colour.
struct Written {
  // The limits start inverted, so the first inked pixel sets all four, and a scan that finds no
  // ink leaves the maxima below the minima.
  int minX = 10000, minY = 10000, maxX = -1, maxY = -1, inked = 0;
};

Written Scan(const TDirectDrawSurface& s, std::uint16_t ink) {
  Written w;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.Pixel(x, y) != ink) continue;
      ++w.inked;
      w.minX = std::min(w.minX, x);
      w.minY = std::min(w.minY, y);
      w.maxX = std::max(w.maxX, x);
      w.maxY = std::max(w.maxY, y);
    }
  }
  return w;
}

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() { surface.Fill(kSurfaceBackground); }
  TDirectDrawSurface surface{200, 100};
};

TEST_F(CanvasTest, ClearBrushWritesOnlyTheGlyphs) {
  TCanvas& canvas = surface.Canvas();
  canvas.Brush.Style = bsClear;
  canvas.Font.Color = clBlack;
  canvas.Font.Size = 10;
  canvas.TextOut(50, 30, "fps:60");
  canvas.Release();
  const Written w = Scan(surface, 0x0000);
  // Has to come before the limits: with no ink at all, minX would be 10000 and maxY -1, and the
  // checks below would pass.
  ASSERT_GT(w.inked, 20);
  EXPECT_GE(w.minX, 50);
  EXPECT_GE(w.minY, 30);
  EXPECT_LE(w.maxY, 30 + 16);  // 10 points at 96 dpi: a 16-pixel line
  // Everything that is not ink kept the background, inside the text's box as well.
  int untouched = 0;
  // Background and ink must add up to all 20000 pixels, which leaves no room for a third value
  // such as a filled box or a blended glyph edge.
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) untouched += surface.Pixel(x, y) == kSurfaceBackground ? 1 : 0;
  EXPECT_EQ(untouched + w.inked, surface.Width() * surface.Height());
}

TEST_F(CanvasTest, FontColourIsBlueGreenRed) {
  TCanvas& canvas = surface.Canvas();
  canvas.Brush.Style = bsClear;
  canvas.Font.Color = 0x0000FF;  // pure red in 0x00BBGGRR
  canvas.Font.Size = 10;
  canvas.TextOut(10, 10, "Hit");
  EXPECT_GT(Scan(surface, TDirectDrawSurface::Rgb565(255, 0, 0)).inked, 10);
}

TEST_F(CanvasTest, SolidBrushFillsTheTextBox) {
  TCanvas& canvas = surface.Canvas();
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = clWhite;
  canvas.Font.Color = clBlack;
  canvas.Font.Size = 10;
  canvas.TextOut(20, 20, "W");
  // The box's top left corner is at the TextOut position and shows the brush, not the glyph. The
  // column before it is untouched.
  EXPECT_EQ(surface.Pixel(20, 20), 0xFFFF);
  EXPECT_EQ(surface.Pixel(19, 20), kSurfaceBackground);
}

TEST_F(CanvasTest, BiggerSizeWritesTallerText) {
  TCanvas& canvas = surface.Canvas();
  canvas.Brush.Style = bsClear;
  canvas.Font.Size = 10;
  canvas.TextOut(0, 0, "H");
  // The font colour is not set here, so the scan for 0x0000 relies on a new canvas writing in
  // black.
  const Written small = Scan(surface, 0x0000);
  // Wipes the small letter, whose ink would otherwise be counted in the second scan.
  surface.Fill(kSurfaceBackground);
  canvas.Font.Size = 20;
  canvas.TextOut(0, 0, "H");
  const Written big = Scan(surface, 0x0000);
  EXPECT_GT(big.maxY - big.minY, (small.maxY - small.minY) * 3 / 2);
}

TEST_F(CanvasTest, RepeatedAndChangingTextsDrawTheSame) {
  TCanvas& canvas = surface.Canvas();
  canvas.Brush.Style = bsClear;
  canvas.Font.Size = 10;
  canvas.TextOut(5, 5, "fps:59");
  std::vector<std::uint16_t> first;
  // One row through the text, seven below its top, serves as its fingerprint.
  for (int x = 0; x < 200; ++x) first.push_back(surface.Pixel(x, 12));
  // More distinct texts than the renderings kept, then the first one again.
  for (int i = 0; i < 400; ++i) {
    surface.Fill(kSurfaceBackground);
    canvas.TextOut(5, 5, "fps:" + std::to_string(i));
  }
  surface.Fill(kSurfaceBackground);
  canvas.TextOut(5, 5, "fps:59");
  for (int x = 0; x < 200; ++x) ASSERT_EQ(surface.Pixel(x, 12), first[static_cast<std::size_t>(x)]) << x;
}

TEST_F(CanvasTest, EmptyTextAndTextOffTheSurfaceAreHarmless) {
  TCanvas& canvas = surface.Canvas();
  canvas.TextOut(10, 10, "");
  canvas.TextOut(-500, -500, "gone");
  // Starts five pixels from the right and bottom edges, so the text runs over the corner.
  canvas.TextOut(195, 95, "edge");
  EXPECT_EQ(surface.Pixel(10, 10), kSurfaceBackground);
}

}  // namespace
