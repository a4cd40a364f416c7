#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Application.h"
#include "platform/TTimer.h"

namespace {

using namespace std::chrono_literals;

// A timer stepped by hand: the test polls it as the loop would.
class TTimerTest : public ::testing::Test {
 protected:
  TTimerTest() {
    timer.Interval = 50;
    timer.OnTimer = [this] { ++ticks; };
  }
  TApplication app;
  TTimer timer{app};
  int ticks = 0;
};

TEST_F(TTimerTest, TicksOnceTheIntervalHasPassedAndOnlyWhileEnabled) {
  for (const bool enabled : {false, true}) {
    ticks = 0;
    timer.Enabled = enabled;
    timer.Poll();
    EXPECT_EQ(ticks, 0) << "at once, enabled " << enabled;
    std::this_thread::sleep_for(70ms);
    timer.Poll();
    EXPECT_EQ(ticks, enabled ? 1 : 0) << "enabled " << enabled;
  }
}

TEST_F(TTimerTest, BlockedLoopGetsOneTickNotABurst) {
  timer.Enabled = true;
  timer.Poll();
  std::this_thread::sleep_for(300ms);  // six intervals missed
  for (int i = 0; i < 10; ++i) timer.Poll();
  EXPECT_EQ(ticks, 1);
}

TEST_F(TTimerTest, EnablingStartsAFreshInterval) {
  timer.Enabled = true;
  timer.Poll();
  timer.Enabled = false;
  timer.Poll();
  std::this_thread::sleep_for(80ms);  // the old interval is long over
  timer.Enabled = true;
  timer.Poll();
  EXPECT_EQ(ticks, 0);
  std::this_thread::sleep_for(70ms);
  timer.Poll();
  EXPECT_EQ(ticks, 1);
}

TEST_F(TTimerTest, HandlerThatStopsItsTimerGetsAFreshIntervalWhenRestartedWithinOnePass) {
  timer.OnTimer = [this] {
    ++ticks;
    timer.Enabled = false;
  };
  timer.Enabled = true;
  timer.Poll();
  std::this_thread::sleep_for(70ms);
  timer.Poll();
  ASSERT_EQ(ticks, 1);
  std::this_thread::sleep_for(70ms);
  timer.Enabled = true;  // switched back on before the loop polled it again
  timer.Poll();
  EXPECT_EQ(ticks, 1);
}

TEST_F(TTimerTest, TheLoopPollsAttachedTimers) {
  timer.Enabled = true;
  // The loop's passes here last about as long as the interval, so a count over a fixed span would
  // depend on how the two fall: wait for the ticks instead.
  const auto start = std::chrono::steady_clock::now();
  while (ticks < 3 && std::chrono::steady_clock::now() < start + 5s) app.ProcessMessages();
  EXPECT_EQ(ticks, 3);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 3 * 50ms) << "each tick waits its interval";
}

}  // namespace
