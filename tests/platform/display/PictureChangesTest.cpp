#include "platform/display/PictureChanges.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/platform/PictureBuffers.h"

namespace {

using test_pictures::Inside;
using test_pictures::Picture;

TEST(PictureChanges, FirstPictureAndOneAfterForgetAreWhole) {
  PictureChanges changes;
  const Picture picture = test_pictures::Varied(1);
  EXPECT_EQ(changes.Compare(picture.Pixels(), picture.Pitch()), (std::vector<PixelRect>{{0, 0, 800, 600}}));
  EXPECT_TRUE(changes.Compare(picture.Pixels(), picture.Pitch()).empty());
  changes.Forget();
  EXPECT_EQ(changes.Compare(picture.Pixels(), picture.Pitch()), (std::vector<PixelRect>{{0, 0, 800, 600}}));
}

struct Change {
  std::vector<Point> pixels;
  std::vector<PixelRect> areas;
  // The bits each pixel's value changes by.
  std::uint16_t flip = 1;
};

// Changed tiles of 16 join across and, with the same columns, down; each area is the bounds of
// the changed pixels in it, to the pixel, at either end of a compared word too.
const Change kChanges[] = {
    {{{0, 0}}, {{0, 0, 1, 1}}},
    {{{799, 599}}, {{799, 599, 1, 1}}},
    {{{3, 0}, {4, 1}}, {{3, 0, 2, 2}}, 0x8000},
    {{{15, 15}, {16, 16}}, {{15, 15, 1, 1}, {16, 16, 1, 1}}},
    {{{100, 10}, {105, 20}, {102, 40}}, {{100, 10, 6, 31}}},
    {{{100, 10}, {130, 40}}, {{100, 10, 1, 1}, {130, 40, 1, 1}}},
    {{{100, 10}, {100, 20}, {120, 20}}, {{100, 10, 1, 1}, {100, 20, 21, 1}}},
    {{{50, 570}, {70, 575}, {90, 571}}, {{50, 570, 41, 6}}},
    {{{400, 300}, {10, 590}}, {{400, 300, 1, 1}, {10, 590, 1, 1}}},
};

TEST(PictureChanges, ChangedPixelsGiveTheBoundsOfTheirJoinedTiles) {
  for (const Change& c : kChanges) {
    PictureChanges changes;
    Picture picture = test_pictures::Varied(2);
    changes.Compare(picture.Pixels(), picture.Pitch());
    for (const Point p : c.pixels) picture.Set(p.x, p.y, static_cast<std::uint16_t>(picture.At(p.x, p.y) ^ c.flip));
    EXPECT_EQ(changes.Compare(picture.Pixels(), picture.Pitch()), c.areas)
        << "first pixel " << c.pixels[0].x << ", " << c.pixels[0].y;
  }
}

// Random frames: every changed pixel lies in exactly one area, areas stay within the picture, each
// of an area's four edges holds a changed pixel, and a change undone is a change too.
TEST(PictureChanges, EveryChangedPixelIsInExactlyOneArea) {
  std::mt19937 random(7);
  PictureChanges changes;
  Picture previous = test_pictures::Varied(3);
  changes.Compare(previous.Pixels(), previous.Pitch());
  for (int frame = 0; frame < 40; ++frame) {
    Picture next = previous;
    const int blots = static_cast<int>(random() % 6);
    for (int b = 0; b < blots; ++b) {
      const int x0 = static_cast<int>(random() % 800), y0 = static_cast<int>(random() % 600);
      const int w = 1 + static_cast<int>(random() % 60), h = 1 + static_cast<int>(random() % 60);
      for (int y = y0; y < std::min(y0 + h, 600); ++y) {
        for (int x = x0; x < std::min(x0 + w, 800); ++x) next.Set(x, y, static_cast<std::uint16_t>(random()));
      }
    }
    const std::vector<PixelRect> areas = changes.Compare(next.Pixels(), next.Pitch());
    for (const PixelRect& a : areas) {
      ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.w > 0 && a.h > 0 && a.x + a.w <= 800 && a.y + a.h <= 600);
    }
    const auto changed = [&](int x, int y) { return next.At(x, y) != previous.At(x, y); };
    for (const PixelRect& a : areas) {
      bool left = false, right = false, top = false, bottom = false;
      for (int y = a.y; y < a.y + a.h; ++y) {
        left = left || changed(a.x, y);
        right = right || changed(a.x + a.w - 1, y);
      }
      for (int x = a.x; x < a.x + a.w; ++x) {
        top = top || changed(x, a.y);
        bottom = bottom || changed(x, a.y + a.h - 1);
      }
      ASSERT_TRUE(left && right && top && bottom) << "area at (" << a.x << ", " << a.y << ") is not tight";
    }
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        int covering = 0;
        for (const PixelRect& a : areas) covering += Inside(a, x, y);
        ASSERT_LE(covering, 1) << "areas overlap at (" << x << ", " << y << ")";
        if (changed(x, y)) {
          ASSERT_EQ(covering, 1) << "frame " << frame << " (" << x << ", " << y << ")";
        }
      }
    }
    previous = next;
  }
}

// Told where the drawer changed the picture, the comparison looks only there and finds the same
// areas as a comparison of the whole picture, even where the damage is far larger than the change
// or cuts through tiles.
TEST(PictureChanges, WithinTheDamageFindsWhatTheWholeComparisonFinds) {
  std::mt19937 random(9);
  PictureChanges told;
  PictureChanges whole;
  Picture picture = test_pictures::Varied(4);
  told.Compare(picture.Pixels(), picture.Pitch());
  whole.Compare(picture.Pixels(), picture.Pitch());
  for (int frame = 0; frame < 60; ++frame) {
    PictureDamage damage = PictureDamage::Unchanged();
    for (int blots = static_cast<int>(random() % 4); blots > 0; --blots) {
      const PixelRect blot{static_cast<int>(random() % 780), static_cast<int>(random() % 580),
                           1 + static_cast<int>(random() % 20), 1 + static_cast<int>(random() % 20)};
      for (int y = blot.y; y < blot.y + blot.h; ++y) {
        for (int x = blot.x; x < blot.x + blot.w; ++x) picture.Set(x, y, static_cast<std::uint16_t>(random() % 4));
      }
      const int margin = static_cast<int>(random() % 40);
      damage.Add({blot.x - margin, blot.y - margin, blot.w + 2 * margin, blot.h + 2 * margin});
    }
    EXPECT_EQ(told.Compare(picture.Pixels(), picture.Pitch(), damage), whole.Compare(picture.Pixels(), picture.Pitch()))
        << "frame " << frame;
  }
}

}  // namespace
