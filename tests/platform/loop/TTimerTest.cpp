#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/loop/Application.h"
#include "platform/loop/TTimer.h"
#include "tests/support/SteppedTime.h"

namespace {

using namespace std::chrono_literals;

using stepped_time::At;

// A timer polled by hand at instants the test chooses, as the loop would poll it.
class TTimerTest : public ::testing::Test {
 protected:
  TTimerTest() {
    timer.OnTimer = [this] { ++ticks; };
  }
  TApplication app;
  TTimer timer{app};
  int ticks = 0;
};

// One poll: when, with Enabled set to what, and the ticks counted since the start once it is done.
struct Step {
  int atMs;
  bool enabled;
  int ticks;
};

struct TimerCase {
  const char* what;
  int interval;
  std::vector<Step> steps;
};

TEST_F(TTimerTest, TicksAsItsIntervalEnablingAndPollsSay) {
  const TimerCase cases[] = {
      {"disabled, it never ticks", 50, {{0, false, 0}, {70, false, 0}, {1000, false, 0}}},
      {"it ticks once the interval has passed", 50, {{0, true, 0}, {49, true, 0}, {50, true, 1}, {99, true, 1}}},
      {"a late poll keeps the cadence", 50, {{0, true, 0}, {70, true, 1}, {99, true, 1}, {100, true, 2}}},
      {"a blocked loop gets one tick, not a burst",
       50,
       {{0, true, 0}, {300, true, 1}, {300, true, 1}, {301, true, 1}, {349, true, 1}, {350, true, 2}}},
      {"enabling starts a fresh interval",
       50,
       {{0, true, 0}, {10, false, 0}, {90, true, 0}, {139, true, 0}, {140, true, 1}}},
      {"no interval, no ticks", 0, {{0, true, 0}, {1000, true, 0}}},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.what);
    TTimer caseTimer(app);
    int caseTicks = 0;
    caseTimer.Interval = c.interval;
    caseTimer.OnTimer = [&] { ++caseTicks; };
    for (const Step& step : c.steps) {
      caseTimer.Enabled = step.enabled;
      caseTimer.Poll(At(step.atMs));
      EXPECT_EQ(caseTicks, step.ticks) << "after the poll at " << step.atMs << " ms";
    }
  }
}

TEST_F(TTimerTest, HandlerThatStopsItsTimerGetsAFreshIntervalWhenRestartedWithinOnePass) {
  timer.Interval = 50;
  timer.OnTimer = [this] {
    ++ticks;
    timer.Enabled = false;
  };
  timer.Enabled = true;
  timer.Poll(At(0));
  timer.Poll(At(70));
  ASSERT_EQ(ticks, 1);
  timer.Enabled = true;  // switched back on before the loop polled it again
  timer.Poll(At(140));
  EXPECT_EQ(ticks, 1);
  timer.Poll(At(189));
  EXPECT_EQ(ticks, 1);
  timer.Poll(At(190));
  EXPECT_EQ(ticks, 2);
}

TEST_F(TTimerTest, TheLoopPollsAttachedTimers) {
  timer.Interval = 50;
  timer.Enabled = true;
  // The loop's passes here last about as long as the interval, so a count over a fixed span would
  // depend on how the two fall: wait for the ticks instead.
  const auto start = LoopClock::now();
  while (ticks < 3 && LoopClock::now() < start + 5s) app.ProcessMessages();
  EXPECT_EQ(ticks, 3);
  EXPECT_GE(LoopClock::now() - start, 3 * 50ms) << "each tick waits its interval";
}

}  // namespace
