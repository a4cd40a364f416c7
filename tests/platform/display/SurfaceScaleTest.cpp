#include "platform/display/SurfaceScale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Size {
  int per120;
  int logical;
  int physical;
};

// Fractional sizes round halfway away from zero, as compositors size the surface.
constexpr Size kSizes[] = {{120, 960, 960}, {240, 960, 1920}, {180, 1280, 1920}, {180, 1, 2},       {180, 3, 5},
                           {150, 2, 3},     {150, 1, 1},      {360, 640, 1920},  {140, 1645, 1919}, {180, 0, 0}};

TEST(SurfaceScale, PhysicalSizesRoundHalfwayAwayFromZero) {
  for (const Size& c : kSizes) {
    EXPECT_EQ(SurfaceScale{c.per120}.Physical(c.logical), c.physical) << c.per120 << " " << c.logical;
  }
}

// A pointer on physical pixel p reaches the client as p / scale in 1/256 of a logical pixel, rounded
// to the nearest unit; the physical pixel must come back, on every pixel of a 4K output.
TEST(SurfaceScale, EveryPhysicalPixelComesBackFromItsRoundedLogicalPosition) {
  for (const int per120 : {120, 150, 180, 240, 360}) {
    const SurfaceScale scale{per120};
    for (int p = 0; p < 3840; ++p) {
      for (const double within : {0.0, 0.5, 0.99}) {
        const double logical = (p + within) * 120 / per120;
        const int fixed = static_cast<int>(logical * 256 + 0.5);
        ASSERT_EQ(scale.PhysicalPixel(fixed), p) << "scale " << per120 << "/120, pixel " << p << " + " << within;
      }
    }
  }
}

TEST(SurfaceScale, PositionsLeftOfTheSurfaceStayLeftOfIt) {
  EXPECT_EQ(SurfaceScale::Integer(2).PhysicalPixel(-256), -2);
  EXPECT_EQ(SurfaceScale{180}.PhysicalPixel(-1), -1);
}

TEST(SurfaceScale, TheMiddleOfALogicalPixelIsOnTheLaterOfItsPhysicalOnes) {
  const FixedPoint middle = MiddleOf({500, 7});
  EXPECT_EQ(SurfaceScale::Integer(2).PhysicalPixel(middle.x), 1001);
  EXPECT_EQ(SurfaceScale::Integer(2).PhysicalPixel(middle.y), 15);
}

TEST(SurfaceScale, TextNamesTheScaleAsAPlayerSetsIt) {
  EXPECT_EQ(SurfaceScale::Integer(2).Text(), "2");
  EXPECT_EQ(SurfaceScale{180}.Text(), "1.5");
  EXPECT_EQ(SurfaceScale{150}.Text(), "1.25");
  EXPECT_TRUE(SurfaceScale{240}.IsInteger());
  EXPECT_FALSE(SurfaceScale{180}.IsInteger());
}

}  // namespace
