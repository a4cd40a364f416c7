/*
 * Feeds rectangles one by one into an unchanged PictureDamage and compares the areas it ends up
 * with, in order.
 */
#include "platform/pictures/PictureDamage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Joining {
  std::vector<PixelRect> added;
  std::vector<PixelRect> areas;
};

// Rectangles join where that covers nothing more than they do, and are cut at the picture's edges.
const Joining kJoinings[] = {
    {{{10, 10, 30, 40}, {10, 40, 30, 40}}, {{10, 10, 30, 70}}},
    {{{10, 10, 30, 40}, {40, 10, 30, 40}}, {{10, 10, 60, 40}}},
    {{{10, 10, 30, 40}, {15, 15, 5, 5}, {10, 10, 30, 40}}, {{10, 10, 30, 40}}},
    {{{10, 10, 30, 40}, {41, 51, 30, 40}}, {{10, 10, 30, 40}, {41, 51, 30, 40}}},
    {{{-5, 590, 20, 20}, {900, 0, 5, 5}}, {{0, 590, 15, 10}}},
};

// Rows 10 to 49 and 40 to 79 of equal width join into 70 rows. A rectangle at (41, 51) misses the
// corner of one ending at column 39 and row 49, so both stay.
TEST(PictureDamage, JoinsRectanglesThatCoverNothingMoreAndCutsThemAtTheEdges) {
  for (const Joining& j : kJoinings) {
    PictureDamage damage = PictureDamage::Unchanged();
    for (const PixelRect& r : j.added) damage.Add(r);
    EXPECT_FALSE(damage.IsWhole());
    EXPECT_EQ(damage.Areas(), j.areas) << "first " << j.added[0].x << ", " << j.added[0].y;
  }
  // Adding whole damage to a partial one makes it whole.
  PictureDamage damage = PictureDamage::Unchanged();
  damage.Add({1, 1, 1, 1});
  damage.Add(PictureDamage::Whole());
  EXPECT_TRUE(damage.IsWhole());
}

}  // namespace
