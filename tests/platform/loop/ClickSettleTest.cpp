/*
 * Checks the filter that drops a press made too soon after a change. Changed starts the wait,
 * Press judges a time against it, and Release repeats the verdict on the press before it. The
 * times are worked out from a fixed point, so no test really waits.
 */
#include "platform/loop/ClickSettle.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Clock = ClickSettle::Clock;

constexpr auto kSettle = 250ms;
const Clock::time_point kChange = Clock::time_point{} + 1h;

struct PressCase {
  Clock::duration after;  // from the change to the press
  bool reaches;
};

TEST(ClickSettleTest, APressTooSoonAfterAChangeIsDroppedWithItsRelease) {
  // The wait excludes its own end: 249 ms is dropped and 250 ms gets through.
  constexpr PressCase kCases[] = {{0ms, false}, {120ms, false}, {249ms, false}, {250ms, true}, {2s, true}};
  for (const PressCase& c : kCases) {
    SCOPED_TRACE(std::chrono::duration_cast<std::chrono::milliseconds>(c.after).count());
    ClickSettle clicks;
    clicks.Changed(kChange, kSettle);
    EXPECT_EQ(clicks.Press(kChange + c.after), c.reaches);
    EXPECT_EQ(clicks.Release(), c.reaches) << "the release goes with its press";
  }
}

TEST(ClickSettleTest, OnlyTheDroppedPressTakesItsReleaseAlong) {
  ClickSettle clicks;
  EXPECT_TRUE(clicks.Press(kChange)) << "nothing has changed yet";
  clicks.Changed(kChange, kSettle);
  EXPECT_TRUE(clicks.Release()) << "the release that made the change is handled";
  EXPECT_FALSE(clicks.Press(kChange + 100ms));
  EXPECT_FALSE(clicks.Release());
  // The dropped press takes one release with it; the mark is then cleared.
  EXPECT_TRUE(clicks.Release()) << "a release with no press before it is the game's to judge";
  EXPECT_TRUE(clicks.Press(kChange + 300ms));
  EXPECT_TRUE(clicks.Release());
}

TEST(ClickSettleTest, ALaterChangeStartsTheWaitAgain) {
  ClickSettle clicks;
  clicks.Changed(kChange, kSettle);
  // The second change moves the end of the wait from 250 ms to 450 ms, so the press at 400 ms is
  // dropped.
  clicks.Changed(kChange + 200ms, kSettle);
  EXPECT_TRUE(clicks.Settling(kChange + 400ms));
  EXPECT_FALSE(clicks.Press(kChange + 400ms));
  EXPECT_FALSE(clicks.Settling(kChange + 450ms));
}

}  // namespace
