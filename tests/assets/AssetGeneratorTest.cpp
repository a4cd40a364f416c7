/*
 * Runs the asset generator and compares its output, first with a second run in the same process
 * and then with the files built into the catalogue. Both comparisons go index by index, so they
 * hold the generator to a fixed order of files as well as to fixed bytes.
 */
#include "assets/generator/AssetGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetCatalogue.h"

namespace {

TEST(AssetGeneratorTest, MakesTheSameBytesEveryTime) {
  const std::vector<assetgen::GeneratedFile> first = assetgen::GenerateAssets();
  const std::vector<assetgen::GeneratedFile> again = assetgen::GenerateAssets();
  // A fatal check, because the loop indexes both vectors and a shorter first run would be read
  // past its end.
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].fileName, first[i].fileName);
    EXPECT_TRUE(again[i].bytes == first[i].bytes) << again[i].fileName;
  }
}

// The embedded files were made by make_assets in another process, so this also shows the
// output does not depend on the run.
TEST(AssetGeneratorTest, MakesExactlyTheFilesTheCatalogueEmbeds) {
  const std::vector<assetgen::GeneratedFile> generated = assetgen::GenerateAssets();
  // Pictures go in before sounds, each in catalogue order, because the generator's list is matched
  // by position.
  std::vector<std::pair<std::string, std::span<const std::uint8_t>>> embedded;
  for (const PictureAsset& picture : PictureAssets()) {
    embedded.emplace_back(std::string(picture.name) + ".bmp", picture.bmp);
  }
  for (const SoundAsset& sound : SoundAssets()) {
    embedded.emplace_back(std::string(sound.name) + ".wav", sound.wav);
  }
  ASSERT_EQ(generated.size(), embedded.size());
  for (std::size_t i = 0; i < embedded.size(); ++i) {
    SCOPED_TRACE(embedded[i].first);
    EXPECT_EQ(generated[i].fileName, embedded[i].first);
    // With both end iterators given, std::equal also fails when the lengths differ.
    EXPECT_TRUE(std::equal(generated[i].bytes.begin(), generated[i].bytes.end(), embedded[i].second.begin(),
                           embedded[i].second.end()));
  }
}

}  // namespace
