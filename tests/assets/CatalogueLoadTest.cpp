#include "assets/CatalogueLoad.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PlatformError.h"

namespace {

// Every pixel of every picture, each drawn alone on a black surface of its size, keyed pixels
// left black.
std::vector<std::uint16_t> Drawn(const TDXImageList& images) {
  std::vector<std::uint16_t> pixels;
  for (const PictureAsset& picture : PictureAssets()) {
    const TPictureCollectionItem& item = images.Items.Find(std::string(picture.name));
    TDirectDrawSurface surface(item.Width(), item.Height());
    surface.Fill(0);
    item.Draw(surface, 0, 0, 0);
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) pixels.push_back(surface.Pixel(x, y));
    }
  }
  return pixels;
}

TEST(CatalogueLoadTest, FillsTheListsAsLoadingThemOnTheWindowsThreadDoes) {
  TDXImageList loaded, direct;
  TDXSound sound;
  TDXWaveList loadedWaves(sound), directWaves(sound);
  CatalogueLoad load;
  LoadCatalogue(direct, directWaves);
  load.Into(loaded, loadedWaves);
  EXPECT_EQ(loaded.Items.Count(), 38);
  EXPECT_EQ(loadedWaves.Items.Count(), 3);
  EXPECT_EQ(Drawn(loaded), Drawn(direct));
  for (const SoundAsset& asset : SoundAssets()) {
    const TWaveCollectionItem& a = loadedWaves.Items.Find(std::string(asset.name));
    const TWaveCollectionItem& b = directWaves.Items.Find(std::string(asset.name));
    EXPECT_EQ(a.Frames(), b.Frames()) << asset.name;
    EXPECT_EQ(a.Channels(), b.Channels()) << asset.name;
  }
  // Once only: a second call adds nothing, not even again.
  TDXImageList again;
  TDXWaveList againWaves(sound);
  load.Into(again, againWaves);
  EXPECT_EQ(again.Items.Count(), 0);
}

TEST(CatalogueLoadTest, AFailureOfTheDecodingIsThrownWhereTheListsAreFilled) {
  const std::array<std::uint8_t, 4> notAWave{'R', 'I', 'F', 'F'};
  const std::array sounds{SoundAssets()[0], SoundAsset{"Bad", notAWave}, SoundAssets()[1]};
  // The message is the one the decoding on the window's thread gives.
  std::string expected;
  try {
    DecodeCatalogue(PictureAssets(), sounds);
  } catch (const PlatformError& e) {
    expected = e.what();
  }
  ASSERT_EQ(expected, "Wave 'Bad' is not an uncompressed PCM WAVE");

  CatalogueLoad load(PictureAssets(), sounds);
  TDXImageList images;
  TDXSound sound;
  TDXWaveList waves(sound);
  try {
    load.Into(images, waves);
    ADD_FAILURE() << "nothing thrown";
  } catch (const PlatformError& e) {
    EXPECT_EQ(std::string(e.what()), expected);
  }
  // Nothing half done: the pictures decoded before the failure are not added either.
  EXPECT_EQ(images.Items.Count(), 0);
  EXPECT_EQ(waves.Items.Count(), 0);
}

TEST(CatalogueLoadTest, ALoadNeverTakenWaitsForItsThreadWhenItGoes) {
  // Leaving with the decoding under way must neither end the process nor leave the thread writing
  // into freed memory (the sanitized build sees the latter).
  for (int i = 0; i < 3; ++i) CatalogueLoad load;
}

}  // namespace
