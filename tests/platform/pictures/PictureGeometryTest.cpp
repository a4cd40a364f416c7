#include "platform/pictures/PictureGeometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fit {
  int windowWidth;
  int windowHeight;
  PixelRect shown;
};

// The desktop sizes, odd ones, and windows smaller or taller than the picture.
constexpr Fit kFits[] = {
    {800, 600, {0, 0, 800, 600}},
    {1280, 800, {106, 0, 1067, 800}},
    {1920, 1080, {240, 0, 1440, 1080}},
    {2560, 1440, {320, 0, 1920, 1440}},
    {1366, 768, {171, 0, 1024, 768}},
    {1280, 1024, {0, 32, 1280, 960}},
    {1024, 768, {0, 0, 1024, 768}},
    {1600, 1200, {0, 0, 1600, 1200}},
    {3840, 2160, {480, 0, 2880, 2160}},
    {640, 480, {0, 0, 640, 480}},
    {600, 1000, {0, 275, 600, 450}},
    {801, 600, {0, 0, 800, 600}},
    {1, 1, {0, 0, 1, 1}},
};

std::string Name(const Fit& f) { return std::to_string(f.windowWidth) + "x" + std::to_string(f.windowHeight); }

TEST(PictureGeometry, FitKeepsTheProportionsBetweenCentredBars) {
  for (const Fit& f : kFits) {
    EXPECT_EQ(FitPicture(f.windowWidth, f.windowHeight), f.shown) << Name(f);
  }
}

// Every window offset of the shown picture, on both axes, at every size: the picture pixels shown
// run from 0 to the last without a gap or a step back, and each one's first window offset agrees.
TEST(PictureGeometry, EveryWindowPixelShowsOnePicturePixelInOrder) {
  for (const Fit& f : kFits) {
    for (const auto& [shown, size] : {std::pair{f.shown.w, kPictureWidth}, std::pair{f.shown.h, kPictureHeight}}) {
      int previous = -1;
      for (int at = 0; at < shown; ++at) {
        const int p = PictureOffset(at, shown, size);
        ASSERT_GE(p, previous) << Name(f) << " at " << at;
        if (shown >= size) {
          ASSERT_LE(p, previous + 1) << Name(f) << " skips a picture pixel at " << at;
        }
        if (p != previous) {
          ASSERT_EQ(FirstWindowOffset(p, shown, size), at) << Name(f) << " at " << at;
        }
        previous = p;
      }
      ASSERT_EQ(previous, shown >= size ? size - 1 : PictureOffset(shown - 1, shown, size)) << Name(f);
      ASSERT_EQ(FirstWindowOffset(size, shown, size), shown) << Name(f);
    }
  }
}

// The pointer both ways at every picture column and row: a warp to a picture point and the
// motion event it makes land on the same picture point.
TEST(PictureGeometry, WarpToAPicturePointMapsBackToIt) {
  for (const Fit& f : kFits) {
    if (f.shown.w < kPictureWidth) continue;
    const PixelRect at = FitPicture(f.windowWidth, f.windowHeight);
    for (int x = 0; x < kPictureWidth; ++x) {
      const Point p{x, 300};
      const WindowPoint w = PictureToWindow(at, p);
      ASSERT_GE(w.x, at.x);
      ASSERT_LT(w.x, at.x + at.w);
      ASSERT_EQ(WindowToPicture(at, w), p) << Name(f);
    }
    for (int y = 0; y < kPictureHeight; ++y) {
      const Point p{400, y};
      ASSERT_EQ(WindowToPicture(at, PictureToWindow(at, p)), p) << Name(f);
    }
    // The corners, both coordinates at once.
    for (const Point p : {Point{0, 0}, Point{799, 0}, Point{0, 599}, Point{799, 599}}) {
      EXPECT_EQ(WindowToPicture(at, PictureToWindow(at, p)), p) << Name(f);
    }
  }
}

TEST(PictureGeometry, WarpAimsAtTheMiddleOfThePixelsShowingThePoint) {
  const PixelRect at = FitPicture(1920, 1080);  // 1.8 window pixels per picture pixel
  EXPECT_EQ(PictureToWindow(at, {0, 0}), (WindowPoint{240, 0}));
  EXPECT_EQ(PictureToWindow(at, {1, 1}), (WindowPoint{242, 2}));
  EXPECT_EQ(PictureToWindow(at, {799, 599}), (WindowPoint{1678, 1078}));
  EXPECT_EQ(PictureToWindow(at, {900, -5}), PictureToWindow(at, {799, 0})) << "clamped to the picture";
}

TEST(PictureGeometry, PointsOnTheBarsGoToThePicturesNearestEdge) {
  const PixelRect wide = FitPicture(1920, 1080);
  EXPECT_EQ(WindowToPicture(wide, {0, 540}), (Point{0, 300}));
  EXPECT_EQ(WindowToPicture(wide, {239, 0}), (Point{0, 0}));
  EXPECT_EQ(WindowToPicture(wide, {240, 0}), (Point{0, 0}));
  EXPECT_EQ(WindowToPicture(wide, {1679, 1079}), (Point{799, 599}));
  EXPECT_EQ(WindowToPicture(wide, {1680, 1079}), (Point{799, 599}));
  EXPECT_EQ(WindowToPicture(wide, {1919, -40}), (Point{799, 0}));
  const PixelRect tall = FitPicture(1280, 1024);
  EXPECT_EQ(WindowToPicture(tall, {640, 10}), (Point{400, 0}));
  EXPECT_EQ(WindowToPicture(tall, {640, 1000}), (Point{400, 599}));
}

}  // namespace
