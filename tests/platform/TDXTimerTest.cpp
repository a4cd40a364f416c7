#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/TDXTimer.h"

namespace {

struct RateCase {
  const char* what;
  std::vector<std::int64_t> frameTimesMs;
  int rate;
};

std::vector<std::int64_t> Even(std::int64_t from, std::int64_t to, int frames) {
  std::vector<std::int64_t> times;
  for (int k = 0; k <= frames; ++k) times.push_back(from + (to - from) * k / frames);
  return times;
}

// Frames after `from`, evenly up to `to`.
std::vector<std::int64_t> After(std::int64_t from, std::int64_t to, int frames) {
  auto times = Even(from, to, frames);
  times.erase(times.begin());
  return times;
}

std::vector<std::int64_t> Join(std::vector<std::int64_t> a, const std::vector<std::int64_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(FrameRateCounter, CountsFramesPerSecondAsDocumented) {
  const RateCase cases[] = {
      {"nothing yet", {}, 0},
      {"under a second", Even(0, 990, 99), 0},
      {"sixty in a second", Even(5000, 6000, 60), 60},
      {"first frame only starts the clock", {0, 1000}, 1},
      {"rounds down below a half", Join(Even(0, 990, 60), {1009}), 60},   // 61 frames in 1009 ms: 60.46
      {"rounds up from a half", Join(Even(0, 990, 60), {1008}), 61},      // 61 frames in 1008 ms: 60.52
      {"exact half rounds up", {0, 400, 800, 1200}, 3},                   // 3 frames in 1200 ms: 2.5
      {"late update uses the real span", {0, 999, 1333}, 2},              // 2 frames in 1333 ms
      {"restarts after an update", Join(Even(0, 1000, 60), After(1000, 2000, 30)), 30},
      {"keeps the value until the next update", Join(Even(0, 1000, 60), {1500}), 60},
  };
  for (const auto& c : cases) {
    FrameRateCounter counter;
    for (const auto t : c.frameTimesMs) counter.Frame(t);
    EXPECT_EQ(counter.FrameRate(), c.rate) << c.what;
  }
}

class TDXTimerTest : public ::testing::Test {
 protected:
  TDXTimerTest() { timer.OnTimer = [this](int lag) { lags.push_back(lag); }; }
  TApplication app;
  TDXTimer timer{app};
  std::vector<int> lags;
};

TEST_F(TDXTimerTest, ActiveOnlyTimerWaitsForAnActiveApplication) {
  ASSERT_FALSE(app.Active());  // no window shown yet
  timer.Idle();
  EXPECT_TRUE(lags.empty());
  timer.ActiveOnly = false;
  timer.Idle();
  EXPECT_EQ(lags.size(), 1U);
}

TEST_F(TDXTimerTest, DisabledTimerDeliversNothing) {
  timer.ActiveOnly = false;
  timer.Enabled = false;
  timer.Idle();
  EXPECT_TRUE(lags.empty());
}

TEST_F(TDXTimerTest, IntervalZeroDeliversAFrameOnEveryIdlePass) {
  timer.ActiveOnly = false;
  for (int i = 0; i < 5; ++i) timer.Idle();
  EXPECT_EQ(lags, std::vector<int>(5, 1));
}

TEST_F(TDXTimerTest, IntervalSpacesFramesAndReportsTheLag) {
  timer.ActiveOnly = false;
  timer.Interval = 40;
  timer.Idle();
  timer.Idle();
  ASSERT_EQ(lags.size(), 1U);
  std::this_thread::sleep_for(std::chrono::milliseconds(130));
  timer.Idle();
  ASSERT_EQ(lags.size(), 2U);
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
