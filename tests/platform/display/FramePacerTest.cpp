#include "platform/display/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr auto kPeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(16'666'667));

TEST(FramePacer, DeadlinesKeepTheirCadenceAndDoNotPileUpAfterASlowFrame) {
  const Clock::time_point start{};
  FramePacer pacer(kPeriod, false, start);
  EXPECT_TRUE(pacer.SetsDeadlines());
  // A quick frame waits for its deadline, the next deadline follows one period later.
  EXPECT_EQ(pacer.NextFrame(start + 2ms), start + kPeriod);
  EXPECT_EQ(pacer.NextFrame(start + kPeriod + 3ms), start + 2 * kPeriod);
  // A frame that overran starts the next at once, and the cadence restarts from there.
  const auto late = start + 2 * kPeriod + 40ms;
  EXPECT_EQ(pacer.NextFrame(late), late);
  EXPECT_EQ(pacer.NextFrame(late + 1ms), late + kPeriod);
}

TEST(FramePacer, PresentsThatWaitSetThePaceThemselves) {
  Clock::time_point now{};
  FramePacer pacer(kPeriod, true, now);
  for (int frame = 0; frame < 10 * FramePacer::kWatchedFrames; ++frame) {
    now += kPeriod;
    ASSERT_EQ(pacer.NextFrame(now), now) << frame;
  }
  EXPECT_FALSE(pacer.SetsDeadlines());
}

// A renderer that claims vsync but does not wait, drawing quickly or nearly a period per frame:
// after one watch the pacer takes over.
TEST(FramePacer, PresentsSeenNotToWaitArePacedByDeadline) {
  for (const Clock::duration frameTime : {Clock::duration(1ms), kPeriod * 24 / 26}) {
    Clock::time_point now{};
    FramePacer pacer(kPeriod, true, now);
    for (int frame = 1; frame < FramePacer::kWatchedFrames; ++frame) {
      now += frameTime;
      ASSERT_EQ(pacer.NextFrame(now), now);
    }
    now += frameTime;
    EXPECT_EQ(pacer.NextFrame(now), now + kPeriod);
    EXPECT_TRUE(pacer.SetsDeadlines());
  }
}

// Frames slower than the refresh (a heavy frame, a slow machine) say nothing against the vsync.
TEST(FramePacer, SlowFramesKeepTrustInThePresent) {
  Clock::time_point now{};
  FramePacer pacer(kPeriod, true, now);
  for (int frame = 0; frame < 3 * FramePacer::kWatchedFrames; ++frame) {
    now += frame % 2 == 0 ? kPeriod : 2 * kPeriod;
    ASSERT_EQ(pacer.NextFrame(now), now);
  }
  EXPECT_FALSE(pacer.SetsDeadlines());
}

}  // namespace
