/*
 * Steps a TDXTimer by hand through IdleFrame, and once through the application's message loop,
 * recording the lag passed to OnTimer for each frame. The length of that list tells how many
 * frames were delivered.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/TDXTimer.h"

namespace {

class TDXTimerTest : public ::testing::Test {
 protected:
  TDXTimerTest() { timer.OnTimer = [this](int lag) { lags.push_back(lag); }; }
  TApplication app;
  // Constructed from app, so app has to be declared first: members are initialised in declaration
  // order.
  TDXTimer timer{app};
  std::vector<int> lags;
};

TEST_F(TDXTimerTest, ActiveOnlyTimerWaitsForAnActiveApplication) {
  ASSERT_FALSE(app.Active());  // no window shown yet
  timer.IdleFrame();
  EXPECT_TRUE(lags.empty());
  timer.ActiveOnly = false;
  timer.IdleFrame();
  EXPECT_EQ(lags.size(), 1U);
}

TEST_F(TDXTimerTest, DisabledTimerDeliversNothing) {
  timer.ActiveOnly = false;
  timer.Enabled = false;
  timer.IdleFrame();
  EXPECT_TRUE(lags.empty());
}

TEST_F(TDXTimerTest, IntervalZeroDeliversAFrameOnEveryIdlePass) {
  timer.ActiveOnly = false;
  for (int i = 0; i < 5; ++i) timer.IdleFrame();
  EXPECT_EQ(lags, std::vector<int>(5, 1));
}

TEST_F(TDXTimerTest, IntervalSpacesFramesAndReportsTheLag) {
  timer.ActiveOnly = false;
  timer.Interval = 40;
  timer.IdleFrame();
  timer.IdleFrame();
  ASSERT_EQ(lags.size(), 1U);
  std::this_thread::sleep_for(std::chrono::milliseconds(130));
  timer.IdleFrame();
  ASSERT_EQ(lags.size(), 2U);
  // The sleep spans three whole intervals (130 / 40 = 3.25); it may overrun, so the lag has only a
  // lower bound.
  EXPECT_GE(lags[1], 3);
}

TEST_F(TDXTimerTest, TheLoopDrivesFramesAndTheRateFollows) {
  timer.ActiveOnly = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1100);
  while (std::chrono::steady_clock::now() < end) app.ProcessMessages();
  EXPECT_GT(lags.size(), 10U);
  EXPECT_GT(timer.FrameRate(), 0);
}

}  // namespace
