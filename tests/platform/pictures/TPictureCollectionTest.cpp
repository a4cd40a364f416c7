#include "platform/pictures/TPictureCollection.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/PlatformError.h"
#include "platform/pictures/TDXImageList.h"
#include "tests/platform/TestMedia.h"

namespace {

constexpr RgbColour kWhiteKey{255, 255, 255};
constexpr RgbColour kPictureRed{200, 40, 40};

TEST(TPictureCollection, FindFailsWithTheNameInTheMessage) {
  TDXImageList list;
  list.Items.Add("KnN", test_media::SolidBmp(2, 2, kPictureRed), true, kWhiteKey, true);
  EXPECT_EQ(list.Items.Count(), 1);
  EXPECT_EQ(list.Items.Find("KnN").Name(), "KnN");
  for (const std::string name : {"Kn", "KnNN", "knn", ""}) {
    try {
      list.Items.Find(name);
      ADD_FAILURE() << name;
    } catch (const PlatformError& e) {
      EXPECT_EQ(std::string(e.what()), "Image '" + name + "' not found");
    }
  }
}

TEST(TPictureCollection, ARejectedBitmapAddsNothingAndANameAddedAgainReplaces) {
  TPictureCollection pictures;
  pictures.Add("KnE", test_media::SolidBmp(2, 3, kPictureRed), false, {}, true);
  EXPECT_THROW(pictures.Add("Bad", {}, false, {}, true), PlatformError);
  EXPECT_EQ(pictures.Count(), 1);
  pictures.Add("KnE", test_media::SolidBmp(5, 4, kPictureRed), true, kWhiteKey, true);
  EXPECT_EQ(pictures.Count(), 1);
  EXPECT_EQ(pictures.Find("KnE").Width(), 5);
  EXPECT_TRUE(pictures.Find("KnE").Transparent());
}

}  // namespace
