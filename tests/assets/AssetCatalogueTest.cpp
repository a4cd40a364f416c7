/*
 * Compares the catalogue's pictures and sounds with fixed tables, then examines their pixels and
 * samples for faults that sizes and settings cannot show, such as fringes, holes, clipping and
 * clicks at the end. The raw bytes go through the readers in assetfiles, which fail the running
 * test themselves when a header is wrong. The last test goes through LoadCatalogue instead and
 * checks that the filled lists agree with the same catalogue and refuse names that are nearly
 * right.
 */
#include "assets/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/PlatformError.h"
#include "tests/assets/AssetFiles.h"

namespace {

using assetfiles::As565;
using assetfiles::Bitmap;
using assetfiles::Pixel;

// One row of the expected table, matched to the catalogue by position, so a picture moved in the
// catalogue has to move here too.
struct ExpectedPicture {
  std::string name;
  int width;
  int height;
  bool transparent;
  RgbColour key;
  bool systemMemory;
};

constexpr RgbColour kWhite{255, 255, 255};
constexpr RgbColour kPink{255, 128, 128};

// Gives 15 single pictures, then D1 to D15, then N1 to N8: 38 in all, the number the loading test
// expects.
std::vector<ExpectedPicture> ExpectedPictures() {
  std::vector<ExpectedPicture> pictures{
      {"Ukaz", 30, 40, true, kWhite, true},
      {"ShipOst", 103, 105, true, kWhite, true},
      {"Cursor", 43, 38, true, {0, 0, 0}, true},
      {"Pesok", 800, 600, false, {175, 164, 84}, true},
      {"Sea", 301, 301, false, {0, 0, 0}, true},
      {"KnN", 201, 65, true, kWhite, true},
      {"KnE", 201, 65, true, kWhite, true},
      {"BackG", 800, 600, false, {134, 190, 190}, true},
      {"TableWin", 400, 322, true, kWhite, true},
      {"TableLose", 400, 322, true, kWhite, true},
      {"KnOK", 100, 32, true, kWhite, true},
      {"KnMenu", 100, 32, true, kWhite, false},
      {"Add", 800, 238, false, {192, 192, 192}, true},
      {"KnCNG", 201, 65, true, kWhite, true},
      {"KnJNG", 201, 65, true, kWhite, true},
  };
  for (int frame = 1; frame <= 15; ++frame) {
    pictures.push_back({std::string("D").append(std::to_string(frame)), 30, 40, true, kPink, false});
  }
  for (int frame = 1; frame <= 8; ++frame) {
    pictures.push_back({std::string("N").append(std::to_string(frame)), 30, 40, true, kPink, false});
  }
  return pictures;
}

// Pixel has the equality and the printing that the assertions need to compare colours and show
// them.
Pixel ToPixel(RgbColour c) { return {c.r, c.g, c.b}; }

TEST(AssetCatalogueTest, ListsEveryPictureInOrderWithItsSettings) {
  const std::vector<ExpectedPicture> expected = ExpectedPictures();
  const auto pictures = PictureAssets();
  // Fatal, because the loop indexes both lists with the same i.
  ASSERT_EQ(pictures.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(pictures[i].name, expected[i].name);
    EXPECT_EQ(pictures[i].width, expected[i].width);
    EXPECT_EQ(pictures[i].height, expected[i].height);
    EXPECT_EQ(pictures[i].transparent, expected[i].transparent);
    // The key is compared for opaque pictures as well, so their unused colours must also match the
    // table.
    EXPECT_EQ(ToPixel(pictures[i].transparentColour), ToPixel(expected[i].key));
    EXPECT_EQ(pictures[i].systemMemory, expected[i].systemMemory);
  }
}

TEST(AssetCatalogueTest, EveryPictureIsAnUncompressed24BitBitmapOfItsListedSize) {
  for (const PictureAsset& picture : PictureAssets()) {
    SCOPED_TRACE(std::string(picture.name));
    const Bitmap bitmap = assetfiles::ReadBmp(picture.bmp);
    EXPECT_EQ(bitmap.width, picture.width);
    EXPECT_EQ(bitmap.height, picture.height);
  }
}

// The display matches the key on 16-bit values, so a visible pixel that rounds to the key's
// value would vanish, and one barely off it would show as a fringe.
TEST(AssetCatalogueTest, KeyedPicturesKeepVisiblePixelsClearOfTheirKey) {
  for (const PictureAsset& picture : PictureAssets()) {
    if (!picture.transparent) {
      continue;
    }
    SCOPED_TRACE(std::string(picture.name));
    const Bitmap bitmap = assetfiles::ReadBmp(picture.bmp);
    const Pixel key = ToPixel(picture.transparentColour);
    // A pixel is clear of the key when at least one channel differs by the margin. Black keys need
    // the wider gap of 40.
    const int margin = key == Pixel{0, 0, 0} ? 40 : 12;
    int visible = 0;
    int hidden = 0;
    int faults = 0;
    for (const Pixel p : bitmap.pixels) {
      if (p == key) {
        ++hidden;
        continue;
      }
      ++visible;
      const bool clear =
          std::abs(p.r - key.r) >= margin || std::abs(p.g - key.g) >= margin || std::abs(p.b - key.b) >= margin;
      // Both tests count. Against a white key, (248, 252, 248) has the same 5-6-5 value as the
      // key, while (250, 250, 250) differs in green there but is only 5 away, so each is a fault.
      if (As565(p) == As565(key) || !clear) {
        ++faults;
      }
    }
    EXPECT_EQ(faults, 0);
    // Without these two counts a picture that is all key, or has no key pixel at all, would pass
    // with no faults.
    EXPECT_GT(visible, 0);
    EXPECT_GT(hidden, 0);
  }
}

// Scaled up on a desktop screen, a see-through pixel alone among drawn ones shows as a hole, and a
// dither of them as a screen door.
TEST(AssetCatalogueTest, KeyedPicturesHaveNoLoneSeeThroughPixels) {
  for (const PictureAsset& picture : PictureAssets()) {
    if (!picture.transparent) continue;
    SCOPED_TRACE(std::string(picture.name));
    const Bitmap bitmap = assetfiles::ReadBmp(picture.bmp);
    const Pixel key = ToPixel(picture.transparentColour);
    const auto drawn = [&](int x, int y) { return bitmap.At(x, y) != key; };
    int lone = 0;
    // The outermost pixels are left out because they lack a neighbour on some side.
    for (int y = 1; y + 1 < bitmap.height; ++y) {
      for (int x = 1; x + 1 < bitmap.width; ++x) {
        // Adds 1 for a see-through pixel whose four side neighbours are all drawn; diagonals do
        // not matter. In a checkerboard dither each inner see-through pixel counts.
        lone += !drawn(x, y) && drawn(x - 1, y) && drawn(x + 1, y) && drawn(x, y - 1) && drawn(x, y + 1);
      }
    }
    EXPECT_EQ(lone, 0);
  }
}

// The tables stand over the boards: opaque everywhere but their rounded corners, so nothing
// beneath shows through the words.
TEST(AssetCatalogueTest, ResultTablesAreOpaqueButForTheirRoundedCorners) {
  // Side of the square at each corner in which see-through pixels are allowed.
  constexpr int kCorner = 18;
  for (const char* name : {"TableWin", "TableLose"}) {
    SCOPED_TRACE(name);
    const auto pictures = PictureAssets();
    const auto table =
        std::find_if(pictures.begin(), pictures.end(), [name](const PictureAsset& p) { return p.name == name; });
    // Must stop here when the name is missing, since the end iterator cannot be dereferenced.
    ASSERT_NE(table, pictures.end());
    const Bitmap bitmap = assetfiles::ReadBmp(table->bmp);
    ASSERT_EQ(bitmap.width, 400);
    ASSERT_EQ(bitmap.height, 322);
    const Pixel key{255, 255, 255};
    int seeThrough = 0;
    int outsideCorners = 0;
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        if (bitmap.At(x, y) != key) continue;
        ++seeThrough;
        const bool inCorner =
            (x < kCorner || x >= bitmap.width - kCorner) && (y < kCorner || y >= bitmap.height - kCorner);
        // Counts each stray pixel but reports only the first, so a large hole does not flood the
        // log.
        if (!inCorner && outsideCorners++ == 0) ADD_FAILURE() << "see-through at " << x << "," << y;
      }
    }
    EXPECT_EQ(outsideCorners, 0);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{399, 0}, std::pair{0, 321}, std::pair{399, 321}}) {
      EXPECT_EQ(bitmap.At(x, y), key) << "corner " << x << "," << y;
    }
    // Four whole squares would be 4 * 18 * 18 = 1296 pixels. Staying below that means the corners
    // are not simply cut out square.
    EXPECT_LT(seeThrough, 4 * kCorner * kCorner);
  }
}

struct ExpectedSound {
  const char* name;
  int channels;
  int sampleRate;
  int bits;
  int frames;
};

// Frames count one sample per channel, so the 926 frames of "Bulk" are 1852 samples, and the 13312
// of "Boom" last about 0.3 seconds.
TEST(AssetCatalogueTest, SoundsHaveTheirFormatAndExactLength) {
  constexpr ExpectedSound kExpected[] = {
      {"Boom", 1, 44100, 16, 13312},
      {"Bulk", 2, 44100, 16, 926},
      {"Chik", 1, 44100, 16, 12544},
  };
  const auto sounds = SoundAssets();
  ASSERT_EQ(sounds.size(), std::size(kExpected));
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    SCOPED_TRACE(kExpected[i].name);
    EXPECT_EQ(sounds[i].name, kExpected[i].name);
    const assetfiles::Wave wave = assetfiles::ReadWav(sounds[i].wav);
    EXPECT_EQ(wave.channels, kExpected[i].channels);
    EXPECT_EQ(wave.sampleRate, kExpected[i].sampleRate);
    EXPECT_EQ(wave.bits, kExpected[i].bits);
    EXPECT_EQ(wave.frames, kExpected[i].frames);
  }
}

TEST(AssetCatalogueTest, SoundsAreAudibleUnclippedAndEndInSilence) {
  for (const SoundAsset& sound : SoundAssets()) {
    SCOPED_TRACE(std::string(sound.name));
    const assetfiles::Wave wave = assetfiles::ReadWav(sound.wav);
    ASSERT_FALSE(wave.samples.empty());
    int peak = 0;
    int atFullScale = 0;
    for (const std::int16_t s : wave.samples) {
      // Widened to int first, where the magnitude of -32768 fits.
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      atFullScale += (s == 32767 || s == -32768) ? 1 : 0;
    }
    EXPECT_EQ(atFullScale, 0);
    // Roughly a quarter of full scale, so a nearly silent file fails.
    EXPECT_GT(peak, 8000);
    for (int c = 0; c < wave.channels; ++c) {
      // Steps back from the end through the last sample of each channel. A last value far from
      // zero would be heard as a click when the sound stops.
      EXPECT_LE(std::abs(wave.samples[wave.samples.size() - 1 - static_cast<std::size_t>(c)]), 64);
    }
  }
}

// A missing name records a failure and returns an empty wave, which the callers' first assertions
// on channels or samples then stop at.
assetfiles::Wave SoundNamed(std::string_view name) {
  for (const SoundAsset& sound : SoundAssets()) {
    if (sound.name == name) return assetfiles::ReadWav(sound.wav);
  }
  ADD_FAILURE() << "no sound " << name;
  return {};
}

// A hit starts "Bulk" and "Boom" on the same sample, and the mixer adds the mono explosion to both
// channels of the splash: their sum must not clip.
TEST(AssetCatalogueTest, AHitsSplashAndExplosionTogetherStayWithinFullScale) {
  const assetfiles::Wave splash = SoundNamed("Bulk");
  const assetfiles::Wave explosion = SoundNamed("Boom");
  ASSERT_EQ(splash.channels, 2);
  ASSERT_EQ(explosion.channels, 1);
  // Keeps the explosion's index in range for the whole splash; after the splash ends, only the
  // explosion is left to sound.
  ASSERT_LE(splash.frames, explosion.frames);
  int loudest = 0;
  for (int frame = 0; frame < splash.frames; ++frame) {
    for (int c = 0; c < 2; ++c) {
      // The two samples are added as int, so a sum beyond 16 bits is seen at its real size instead
      // of wrapping. The splash holds two samples per frame, the explosion one.
      const int sum =
          splash.samples[static_cast<std::size_t>(frame * 2 + c)] + explosion.samples[static_cast<std::size_t>(frame)];
      loudest = std::max(loudest, std::abs(sum));
    }
  }
  EXPECT_LT(loudest, 32767);
}

// Laptop speakers play little below a few hundred hertz: most of the explosion must lie where
// they do. The share of energy between 300 Hz and 4 kHz, bin by bin (Goertzel) over Parseval's total.
TEST(AssetCatalogueTest, ExplosionHasMostOfItsEnergyWhereSmallSpeakersPlay) {
  const assetfiles::Wave explosion = SoundNamed("Boom");
  ASSERT_FALSE(explosion.samples.empty());
  const auto n = static_cast<double>(explosion.samples.size());
  double total = 0.0;
  for (const std::int16_t s : explosion.samples) total += static_cast<double>(s) * s;
  double band = 0.0;
  // Bin k lies at k * rate / n hertz. With 13312 samples at 44100 Hz a bin is about 3.3 Hz wide,
  // so rounding inwards gives bins 91 to 1207, all within the band.
  const int first = static_cast<int>(std::ceil(300.0 * n / explosion.sampleRate));
  const int last = static_cast<int>(std::floor(4000.0 * n / explosion.sampleRate));
  for (int k = first; k <= last; ++k) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * k / n);
    // The filter's state starts from zero for each bin, and each bin takes a full pass over the
    // samples.
    double previous = 0.0, older = 0.0;
    for (const std::int16_t s : explosion.samples) {
      const double current = s + coefficient * previous - older;
      older = previous;
      previous = current;
    }
    // The bin and its mirror image above half the rate.
    band += 2.0 * (previous * previous + older * older - coefficient * previous * older) / n;
  }
  // The division by n in the band's sum puts it on the same scale as the plain sum of squares, so
  // the ratio is a true share of the energy.
  EXPECT_GE(band / total, 0.45);
}

TEST(AssetCatalogueTest, LoadCatalogueFillsTheImageAndWaveLists) {
  TDXImageList images;
  TDXSound sound;
  TDXWaveList waves(sound);
  LoadCatalogue(images, waves);
  EXPECT_EQ(images.Items.Count(), 38);
  EXPECT_EQ(waves.Items.Count(), 3);
  for (const PictureAsset& picture : PictureAssets()) {
    SCOPED_TRACE(std::string(picture.name));
    // Find throws for a name it does not have, so a picture that was not loaded ends the test
    // here.
    const TPictureCollectionItem& item = images.Items.Find(std::string(picture.name));
    EXPECT_EQ(item.Width(), picture.width);
    EXPECT_EQ(item.Height(), picture.height);
    EXPECT_EQ(item.Transparent(), picture.transparent);
    EXPECT_EQ(item.SystemMemory(), picture.systemMemory);
    EXPECT_EQ(ToPixel(item.TransparentColor()), ToPixel(picture.transparentColour));
  }
  EXPECT_EQ(waves.Items.Find("Boom").Frames(), 13312);
  EXPECT_EQ(waves.Items.Find("Bulk").Channels(), 2);
  EXPECT_EQ(waves.Items.Find("Chik").Frames(), 12544);

  // A letter missing, added or in the wrong case is another name.
  for (const char* name : {"KnNN", "Kn", "knN", "D16", "N0", "N9", "Backg", "Cursor ", ""}) {
    try {
      images.Items.Find(name);
      // Reached only when Find returned instead of throwing.
      ADD_FAILURE() << name << " was found";
    } catch (const PlatformError& e) {
      // The wording is checked in full, with the requested name in it. Another type of exception
      // is not caught here and fails the test.
      EXPECT_EQ(std::string(e.what()), std::string("Image '") + name + "' not found");
    }
  }
  for (const char* name : {"Boo", "Booms", "bulk", "Chick"}) {
    try {
      waves.Items.Find(name);
      ADD_FAILURE() << name << " was found";
    } catch (const PlatformError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Wave '") + name + "' not found");
    }
  }
}

}  // namespace
