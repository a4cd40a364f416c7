/*
 * Checks at compile time that picture and sound names cannot be mixed up or made from text, and at
 * run time that each listed name finds an asset. The same list macros that declare the assets are
 * expanded here into tables, so an asset added to a list is tested without a change to this code.
 */
#include "assets/AssetNames.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "assets/AssetCatalogue.h"

namespace {

// Only the list makes a name: text does not stand in for one, nor a sound's name for a picture's.
static_assert(!std::is_convertible_v<const char*, PictureName>);
static_assert(!std::is_convertible_v<std::string, SoundName>);
static_assert(!std::is_convertible_v<SoundName, PictureName>);
static_assert(!std::is_convertible_v<PictureName, SoundName>);

struct ListedPicture {
  PictureName name;
  int width;
  int height;
};

// The trailing ... takes up the columns of a list entry that the test does not use.
#define BROADSIDE_LISTED_PICTURE(name, width, height, ...) ListedPicture{picture::name, width, height},
#define BROADSIDE_LISTED_SOUND(name, ...) sound::name,
constexpr ListedPicture kPictures[] = {BROADSIDE_PICTURES(BROADSIDE_LISTED_PICTURE)};
constexpr SoundName kSounds[] = {BROADSIDE_SOUNDS(BROADSIDE_LISTED_SOUND)};
#undef BROADSIDE_LISTED_PICTURE
#undef BROADSIDE_LISTED_SOUND

TEST(AssetNames, EveryNameFindsItsOwnAssetInTheLoadedLists) {
  TDXSound sound;
  TDXWaveList waves{sound};
  TDXImageList images;
  LoadCatalogue(images, waves);
  for (const ListedPicture& listed : kPictures) {
    SCOPED_TRACE(listed.name.Text());
    const TPictureCollectionItem& found = images.Items.Find(listed.name);
    EXPECT_EQ(found.Width(), listed.width);
    EXPECT_EQ(found.Height(), listed.height);
  }
  // A sound has no size to compare here, so finding it without an exception is the whole check.
  for (const SoundName name : kSounds) EXPECT_NO_THROW(waves.Items.Find(name)) << name.Text();
}

}  // namespace
