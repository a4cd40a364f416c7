/*
 * Builds single pictures from bitmaps made in memory, draws them on a surface and compares pixels.
 * Covered are the transparent colour, clipping at the edges, decoding of 24-bit bitmaps against
 * SDL's, the stored settings, and the error for bytes that are no bitmap. Expected colours go
 * through Value, because a surface holds only the 16-bit form of a colour. Surfaces are filled
 * with a known background first wherever a test must see which pixels a draw left alone.
 */
#include "platform/pictures/TPictureCollectionItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/pictures/Surface.h"
#include "tests/platform/TestMedia.h"

namespace {

constexpr std::uint16_t kBackground = 0x1234;
constexpr RgbColour kWhite{255, 255, 255};
constexpr RgbColour kRed{200, 40, 40};

std::uint16_t Value(RgbColour c) { return TDirectDrawSurface::Rgb565(c.r, c.g, c.b); }

TEST(TPictureCollectionItem, TransparentColourIsMatchedOnTheSixteenBitValue) {
  // White packs to 31, 63, 31. So do 250, 254, 251 and 248, 252, 248, while 247, 251, 247 gives
  // 30, 62, 30 and stays visible.
  const RgbColour near1{250, 254, 251}, near2{248, 252, 248}, kept{247, 251, 247};
  // Column 0: the key itself, 1 and 2: colours that differ only in dropped bits, 3: just outside.
  const RgbColour columns[] = {kWhite, near1, near2, kept};
  const auto bmp = test_media::Bmp(4, 1, [&](int x, int) { return columns[x]; });
  const TPictureCollectionItem keyed("Keyed", bmp, true, kWhite, true);
  // Given the same key but not marked transparent, so the key must be ignored and all four columns
  // drawn.
  const TPictureCollectionItem opaque("Opaque", bmp, false, kWhite, true);
  TDirectDrawSurface surface(10, 2);
  surface.Fill(kBackground);
  keyed.Draw(surface, 0, 0, 0);
  opaque.Draw(surface, 0, 1, 0);
  EXPECT_EQ(surface.Pixel(0, 0), kBackground);
  EXPECT_EQ(surface.Pixel(1, 0), kBackground);
  EXPECT_EQ(surface.Pixel(2, 0), kBackground);
  EXPECT_EQ(surface.Pixel(3, 0), Value(kept));
  for (int x = 0; x < 4; ++x) EXPECT_EQ(surface.Pixel(x, 1), Value(columns[x])) << x;
}

TEST(TPictureCollectionItem, KeyedPictureShowsWhatLiesBeneathThroughItsHoles) {
  // A checkerboard of the key: holes everywhere, the hardest case for the blit.
  const RgbColour key{255, 128, 128};
  const TPictureCollectionItem table(
      "Table", test_media::Bmp(6, 6, [&](int x, int y) { return (x + y) % 2 == 0 ? key : kRed; }), true, key, false);
  TDirectDrawSurface surface(6, 6);
  surface.Fill(kBackground);
  table.Draw(surface, 0, 0, 0);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(surface.Pixel(x, y), (x + y) % 2 == 0 ? kBackground : Value(kRed)) << x << "," << y;
}

struct ClipCase {
  const char* edge;
  int x, y;
};

// A 30 by 40 picture with a distinct colour in every pixel, drawn across each edge and corner.
TEST(TPictureCollectionItem, ClipsAtEveryEdgeWithoutShifting) {
  const auto colourAt = [](int x, int y) {
    // Steps of 8 in red and 6 in green survive the cut to five and six bits, so a picture shifted
    // by even one pixel shows wrong colours.
    return RgbColour{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 6), 200};
  };
  const TPictureCollectionItem cell("Cell", test_media::Bmp(30, 40, colourAt), false, {}, false);
  EXPECT_EQ(cell.Width(), 30);
  EXPECT_EQ(cell.Height(), 40);
  // The two corner cases leave a single pixel visible: at (-29, -39) the picture's last one lands
  // on (0, 0), and at (99, 99) its first one lands on the surface's last.
  const ClipCase cases[] = {{"left", -12, 20},  {"right", 85, 20},       {"top", 30, -17},
                            {"bottom", 30, 75}, {"top-left", -29, -39},  {"bottom-right", 99, 99},
                            {"inside", 10, 10}, {"all outside", 100, 0}, {"far outside", -31, -41}};
  TDirectDrawSurface surface(100, 100);
  for (const auto& c : cases) {
    surface.Fill(kBackground);
    cell.Draw(surface, c.x, c.y, 0);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        // Turns the surface pixel back into a picture pixel. Outside the picture the colour
        // computed from it means nothing and is not used.
        const int px = x - c.x, py = y - c.y;
        const bool covered = px >= 0 && py >= 0 && px < 30 && py < 40;
        const RgbColour expected = colourAt(px, py);
        ASSERT_EQ(surface.Pixel(x, y), covered ? Value(expected) : kBackground) << c.edge << " at " << x << "," << y;
      }
    }
  }
}

TEST(TPictureCollectionItem, KeyedPictureClipsToo) {
  // No pixel matches the black key, so the picture is a full rectangle drawn along the keyed path.
  const TPictureCollectionItem cursor("Cursor", test_media::SolidBmp(43, 38, kRed), true, RgbColour{0, 0, 0}, true);
  TDirectDrawSurface surface(800, 600);
  surface.Fill(kBackground);
  // Covers columns 25 to 67 and rows -5 to 32, so (67, 32) is its last pixel and row 33 and column
  // 68 are background.
  cursor.Draw(surface, 25, -5, 0);  // pointer at (0, 0)
  EXPECT_EQ(surface.Pixel(25, 0), Value(kRed));
  EXPECT_EQ(surface.Pixel(67, 32), Value(kRed));
  EXPECT_EQ(surface.Pixel(67, 33), kBackground);
  EXPECT_EQ(surface.Pixel(68, 0), kBackground);
  surface.Fill(kBackground);
  // Starts at column 800, just past the right edge, so nothing may reach the last column.
  cursor.Draw(surface, 775 + 25, 300, 0);
  for (int y = 0; y < 600; ++y) ASSERT_EQ(surface.Pixel(799, y), kBackground);
}

// The game's own 24-bit pictures are decoded without SDL; they must show exactly what SDL's loader
// and conversion show for the same picture stored as 32-bit pixels, which SDL decodes: every
// channel's low bits, padded rows (an odd width), and rows stored either way up.
TEST(TPictureCollectionItem, TwentyFourBitPicturesShowWhatSdlsDecodingShows) {
  const auto colourAt = [](int x, int y) {
    return RgbColour{static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 11 + x / 3),
                     static_cast<std::uint8_t>(x ^ (y * 5))};
  };
  // A row of 257 pixels takes 771 bytes at 24 bits and is padded to 772, as bitmap rows end on a
  // multiple of four.
  constexpr int kW = 257, kH = 64;
  const TPictureCollectionItem bySdl("BySdl", test_media::Bmp(kW, kH, colourAt, {32, false}), false, kWhite, true);
  for (const bool topDown : {false, true}) {
    const TPictureCollectionItem ours("Ours", test_media::Bmp(kW, kH, colourAt, {24, topDown}), false, kWhite, true);
    ASSERT_EQ(ours.Width(), kW);
    ASSERT_EQ(ours.Height(), kH);
    TDirectDrawSurface a(kW, kH), b(kW, kH);
    ours.Draw(a, 0, 0, 0);
    bySdl.Draw(b, 0, 0, 0);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << "(" << x << ", " << y << ") " << topDown;
    }
  }
}

TEST(TPictureCollectionItem, KeepsTheSettingsItWasGiven) {
  const TPictureCollectionItem d1("D1", test_media::SolidBmp(3, 4, kRed), true, RgbColour{255, 128, 128}, false);
  EXPECT_EQ(d1.Name(), "D1");
  EXPECT_TRUE(d1.Transparent());
  EXPECT_FALSE(d1.SystemMemory());
  EXPECT_EQ(d1.TransparentColor().g, 128);
}

TEST(TPictureCollectionItem, RejectsBytesThatAreNoBitmap) {
  auto truncated = test_media::SolidBmp(8, 8, kRed);
  truncated.resize(60);
  // The first case begins with two bytes 0x42, where a bitmap has 0x42 0x4D. The second is empty,
  // and the third is cut too short to hold its 64 pixels.
  const std::vector<std::vector<std::uint8_t>> cases = {std::vector<std::uint8_t>(100, 0x42), {}, truncated};
  for (const auto& bytes : cases) {
    try {
      const TPictureCollectionItem bad("Bad", bytes, false, {}, true);
      // Reached only if the constructor accepted the bytes. It records a failure without throwing,
      // so the remaining cases still run.
      ADD_FAILURE() << bytes.size() << " bytes";
    } catch (const PlatformError& e) {
      // rfind from position 0 matches only at the start, so the message must begin with this text
      // and name the picture, while the reason after it is free.
      EXPECT_EQ(std::string(e.what()).rfind("Image 'Bad' is not a valid bitmap: ", 0), 0U) << e.what();
    }
  }
}

}  // namespace
