/*
 * Runs TDXTimer's idle passes by hand at stepped instants and records the lag each delivered frame
 * reports. The cases cover when a frame is due, what lag it carries and how the rate follows; the
 * last test leaves the driving to the application's real loop, which needs the real clock and a
 * deadline.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/loop/Application.h"
#include "platform/loop/TDXTimer.h"
#include "tests/support/SteppedTime.h"

namespace {

using namespace std::chrono_literals;

using stepped_time::At;

// A frame timer whose idle passes the test runs by hand, at instants it chooses.
class TDXTimerTest : public ::testing::Test {
 protected:
  TDXTimerTest() {
    timer.OnTimer = [this](int lag) { lags.push_back(lag); };
  }
  TApplication app;
  TDXTimer timer{app};
  std::vector<int> lags;
};

TEST_F(TDXTimerTest, ActiveOnlyTimerWaitsForAnActiveApplication) {
  ASSERT_FALSE(app.Active());  // no window shown yet
  timer.IdleFrame(At(0));
  EXPECT_TRUE(lags.empty());
  timer.ActiveOnly = false;
  // The same instant as the refused pass: it delivers now, so ActiveOnly alone held the frame
  // back.
  timer.IdleFrame(At(0));
  EXPECT_EQ(lags.size(), 1U);
}

TEST_F(TDXTimerTest, DisabledTimerDeliversNothing) {
  timer.ActiveOnly = false;
  timer.Enabled = false;
  timer.IdleFrame(At(0));
  EXPECT_TRUE(lags.empty());
}

// One idle pass: when, and the lag of the frame it delivers (0: none).
struct Pass {
  int atMs;
  int lag;
};

struct FrameCase {
  const char* what;
  int interval;
  std::vector<Pass> passes;
};

// A late frame reports whole intervals and restarts the spacing from itself. With 40 ms after a
// frame at 0, the pass at 130 reports 130 / 40 = 3; the next is due at 170, not 160, and at 249
// the 79 ms since then count as 1.
TEST_F(TDXTimerTest, IntervalSpacesFramesAndReportsTheLag) {
  const FrameCase cases[] = {
      {"no interval: a frame on every idle pass", 0, {{0, 1}, {0, 1}, {1, 1}, {500, 1}}},
      {"the first frame comes at once, the next after the interval", 40, {{0, 1}, {0, 0}, {39, 0}, {40, 1}}},
      {"a late frame counts the intervals it spans", 40, {{0, 1}, {130, 3}, {169, 0}, {170, 1}, {249, 1}}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.what);
    TDXTimer caseTimer(app);
    caseTimer.ActiveOnly = false;
    caseTimer.Interval = c.interval;
    for (const Pass& pass : c.passes) {
      // Reset for each pass, so a pass without a frame reads as 0 and not as the previous lag.
      int delivered = 0;
      caseTimer.OnTimer = [&](int lag) { delivered = lag; };
      caseTimer.IdleFrame(At(pass.atMs));
      EXPECT_EQ(delivered, pass.lag) << "at " << pass.atMs << " ms";
    }
  }
}

TEST_F(TDXTimerTest, TheRateFollowsTheFramesDelivered) {
  timer.ActiveOnly = false;
  // 51 passes, of which the first starts the clock: 50 frames in 1000 ms.
  for (int ms = 0; ms <= 1000; ms += 20) timer.IdleFrame(At(ms));
  EXPECT_EQ(timer.FrameRate(), 50);
}

TEST_F(TDXTimerTest, TheLoopDrivesFrames) {
  timer.ActiveOnly = false;
  const auto start = LoopClock::now();
  while (lags.size() < 10 && LoopClock::now() < start + 5s) app.ProcessMessages();
  EXPECT_EQ(lags.size(), 10U);
}

}  // namespace
