#include "platform/display/PointerTrail.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A position in 1/256 of a logical pixel.
FixedPoint At(double x, double y) { return {static_cast<int>(x * 256), static_cast<int>(y * 256)}; }

struct Step {
  WindowPoint sdl;                     // the position an SDL event gives
  std::optional<FixedPoint> expected;  // the precise one behind it
};

struct Case {
  const char* name;
  std::vector<FixedPoint> sent;
  std::vector<Step> events;
};

TEST(PointerTrail, EachEventGetsThePositionBehindIt) {
  const Case cases[] = {
      {"one motion", {At(500.5, 20.25)}, {{{500, 20}, At(500.5, 20.25)}}},
      // A button event repeats the motion's position.
      {"a press after the motion", {At(500.5, 20.25)}, {{{500, 20}, At(500.5, 20.25)}, {{500, 20}, At(500.5, 20.25)}}},
      // SDL drops a motion within the same whole pixel: the pointer is where the last one went.
      {"motions within one pixel", {At(500.0, 20.0), At(500.5, 20.5)}, {{{500, 20}, At(500.5, 20.5)}}},
      // Events SDL has queued but not yet handled come after.
      {"motions ahead of SDL's events",
       {At(10.5, 10.5), At(11.5, 10.5), At(10.75, 10.5)},
       {{{10, 10}, At(10.5, 10.5)}, {{11, 10}, At(11.5, 10.5)}, {{10, 10}, At(10.75, 10.5)}}},
      {"no position in that pixel", {At(3.5, 3.5)}, {{{4, 3}, std::nullopt}, {{3, 3}, At(3.5, 3.5)}}},
      {"left of the surface", {At(-0.5, 2.5)}, {{{-1, 2}, At(-0.5, 2.5)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointerTrail trail;
    for (const FixedPoint& p : c.sent) trail.Add(p);
    for (const Step& step : c.events) EXPECT_EQ(trail.Behind(step.sdl), step.expected);
  }
}

TEST(PointerTrail, KeepsOnlyTheLatestPositions) {
  PointerTrail trail;
  trail.Add(At(1.5, 1.5));
  for (std::size_t i = 0; i < PointerTrail::kKept; ++i) trail.Add(At(2.5, 2.5));
  EXPECT_EQ(trail.Behind({1, 1}), std::nullopt);
  EXPECT_EQ(trail.Behind({2, 2}), At(2.5, 2.5));
}

}  // namespace
