// What the game's layout needs of the pictures themselves: the sea's grid, the plain strip of the
// fleet panel where the counts are written, the calm corner of the menu for the frame rate, the
// pointer's tip, and cell frames that actually move.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/AssetCatalogue.h"
#include "tests/assets/AssetFiles.h"

namespace {

using assetfiles::Bitmap;
using assetfiles::Luminance;
using assetfiles::Pixel;

// Searches the catalogue by exact name and decodes the bitmap anew on every call. An unknown name
// records a failure without stopping the test and gives back a default bitmap, so the tests that
// assert a size first end there instead of reading pixels.
Bitmap Picture(const std::string& name) {
  for (const PictureAsset& picture : PictureAssets()) {
    if (picture.name == name) {
      return assetfiles::ReadBmp(picture.bmp);
    }
  }
  ADD_FAILURE() << name << " is not in the catalogue";
  return {};
}

bool Visible(const Bitmap& bitmap, int x, int y, Pixel key) { return !(bitmap.At(x, y) == key); }

// Topmost row with a visible pixel.
int TopRow(const Bitmap& bitmap, Pixel key) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (Visible(bitmap, x, y, key)) {
        return y;
      }
    }
  }
  // A picture with nothing visible gives its height, one past the last row, so it cannot be taken
  // for one that starts at row 0.
  return bitmap.height;
}

// The right and bottom edges are left out, so (i, 0, i + 1, 301) is the single column i. The
// rectangle must not be empty: the division by its area would give no number.
double MeanLuminance(const Bitmap& bitmap, int x0, int y0, int x1, int y1) {
  double sum = 0.0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      sum += Luminance(bitmap.At(x, y));
    }
  }
  return sum / ((x1 - x0) * (y1 - y0));
}

TEST(ArtworkTest, SeaCarriesItsGridOnEveryThirtiethLine) {
  const Bitmap sea = Picture("Sea");
  // Ten cells of 30 pixels and the closing line make 301, with lines at 0, 30 and so on up to 300.
  ASSERT_EQ(sea.width, 301);
  // Luminance down each column and along each row, averaged.
  std::vector<double> columns(301), rows(301);
  for (int i = 0; i < 301; ++i) {
    // Every column crosses all the horizontal lines and every row all the vertical ones, so the
    // crossings raise the means alike and the differences below show only the line itself.
    columns[static_cast<std::size_t>(i)] = MeanLuminance(sea, i, 0, i + 1, 301);
    rows[static_cast<std::size_t>(i)] = MeanLuminance(sea, 0, i, 301, i + 1);
  }
  for (int line = 0; line <= 300; line += 30) {
    SCOPED_TRACE(line);
    for (int inside = line + 3; inside < line + 27 && inside <= 300; inside += 6) {
      EXPECT_GT(columns[static_cast<std::size_t>(line)], columns[static_cast<std::size_t>(inside)] + 30.0);
      EXPECT_GT(rows[static_cast<std::size_t>(line)], rows[static_cast<std::size_t>(inside)] + 30.0);
    }
  }
}

TEST(ArtworkTest, FleetPanelLeavesThePlaceOfTheCountsPlainAndLight) {
  const Bitmap panel = Picture("ShipOst");
  ASSERT_EQ(panel.width, 103);
  // One pixel from inside the strip serves as the reference, and the whole strip must then equal
  // it exactly, not just nearly.
  const Pixel paper = panel.At(90, 10);
  EXPECT_GT(Luminance(paper), 180) << "black counts must read on it";
  for (int y = 5; y < 100; ++y) {
    for (int x = 88; x < 99; ++x) {
      ASSERT_EQ(panel.At(x, y), paper) << x << "," << y;
    }
  }
}

TEST(ArtworkTest, FleetPanelDrawsAShipBesideEachCountLongestFirst) {
  const Bitmap panel = Picture("ShipOst");
  ASSERT_EQ(panel.height, 105);
  std::vector<int> lengths;
  // Middle rows of the four ships from top to bottom. Nine rows around each are searched, and the
  // columns stop at 88, where the strip for the counts begins.
  for (const int centre : {16, 41, 67, 94}) {
    // The bounds start crossed, so a row without a dark pixel leaves right below left and the
    // assertion after the search catches it.
    int left = panel.width, right = -1;
    for (int y = centre - 4; y <= centre + 4; ++y) {
      for (int x = 4; x < 88; ++x) {
        if (Luminance(panel.At(x, y)) < 90) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    ASSERT_GE(right, left) << "no ship in the row centred on " << centre;
    lengths.push_back(right - left);
  }
  // Read from the back the lengths must not fall, so from the top none is longer than the one
  // before. Equal lengths would pass here, which is why the first must also be more than twice the
  // last.
  EXPECT_TRUE(std::is_sorted(lengths.rbegin(), lengths.rend()));
  EXPECT_GT(lengths.front(), 2 * lengths.back());
}

TEST(ArtworkTest, MenuBackgroundIsCalmAndLightWhereTheFrameRateIsWritten) {
  const Bitmap back = Picture("BackG");
  ASSERT_EQ(back.height, 600);
  int darkest = 255, lightest = 0;
  for (int y = 568; y < 590; ++y) {
    for (int x = 48; x < 130; ++x) {
      darkest = std::min(darkest, Luminance(back.At(x, y)));
      lightest = std::max(lightest, Luminance(back.At(x, y)));
    }
  }
  // Both limits are needed: the first keeps the area light, the second keeps it even. A range of
  // 171 to 210 passes, while 171 to 211 is already too uneven.
  EXPECT_GT(darkest, 170);
  EXPECT_LT(lightest - darkest, 40);
}

// The game draws the pointer 25 right of and 5 above the point that counts; the boards and buttons
// are drawn 30 right of and 2 below the points that hit them. Only a tip at (5, 7) points where a
// click lands.
TEST(ArtworkTest, PointerHasItsTipAtFiveSevenAndTheArrowWhollyInside) {
  const Bitmap pointer = Picture("Cursor");
  ASSERT_EQ(pointer.width, 43);
  ASSERT_EQ(pointer.height, 38);
  const Pixel key{0, 0, 0};
  int tipX = -1, tipY = -1, left = pointer.width, right = -1, bottom = -1;
  for (int y = 0; y < pointer.height; ++y) {
    for (int x = 0; x < pointer.width; ++x) {
      if (!Visible(pointer, x, y, key)) continue;
      // The tip is the visible pixel nearest the top left corner, by squared distance; (5, 7)
      // gives 25 + 49 = 74. On a tie the pixel met first stays, so a visible (7, 5), also 74,
      // would win and fail the test.
      if (tipX < 0 || x * x + y * y < tipX * tipX + tipY * tipY) {
        tipX = x;
        tipY = y;
      }
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(tipX, 5);
  EXPECT_EQ(tipY, 7);
  EXPECT_EQ(TopRow(pointer, key), tipY) << "nothing of the arrow above its tip";
  EXPECT_EQ(left, tipX) << "nothing of the arrow left of its tip";
  // The last column and the last row must stay empty, since an arrow reaching them may continue
  // past the edge.
  EXPECT_LT(right, pointer.width - 1) << "the arrow is cut off at the right";
  EXPECT_LT(bottom, pointer.height - 1) << "the arrow is cut off at the bottom";
}

TEST(ArtworkTest, ShipPartRisesUpToThreePixelsOnTheSwellAndBack) {
  const Pixel key{255, 128, 128};
  std::vector<int> tops;
  std::vector<Bitmap> frames;
  for (int frame = 1; frame <= 8; ++frame) {
    frames.push_back(Picture(std::string("N").append(std::to_string(frame))));
    tops.push_back(TopRow(frames.back(), key));
  }
  // Rows count downwards, so a rising ship has a falling top row. Neighbouring frames may share a
  // top row, but the loop below still wants their pixels to differ.
  EXPECT_TRUE(std::is_sorted(tops.rbegin(), tops.rend())) << "the ship rises from N1 to N8";
  EXPECT_GE(tops.front() - tops.back(), 2);
  EXPECT_LE(tops.front() - tops.back(), 4);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    EXPECT_NE(frames[i].pixels, frames[i - 1].pixels) << "N" << i << " and N" << i + 1 << " are the same";
  }
}

TEST(ArtworkTest, EveryHitFrameBurnsAndNoTwoNeighboursMatch) {
  std::vector<Bitmap> frames;
  for (int frame = 1; frame <= 15; ++frame) {
    SCOPED_TRACE(frame);
    frames.push_back(Picture(std::string("D").append(std::to_string(frame))));
    // A flame pixel is strong in red, has some green and little blue. White fails on its blue and
    // a dark red on its green, so neither foam nor plain wreckage of those colours counts.
    const int flames = static_cast<int>(std::count_if(frames.back().pixels.begin(), frames.back().pixels.end(),
                                                      [](Pixel p) { return p.r > 200 && p.g > 60 && p.b < 120; }));
    EXPECT_GT(flames, 40);
  }
  // The loop wraps from D15 back to D1, so those two count as neighbours as well.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_NE(frames[i].pixels, frames[(i + 1) % frames.size()].pixels) << "D" << i + 1;
  }
}

}  // namespace
