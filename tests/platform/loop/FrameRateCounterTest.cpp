/*
 * Feeds lists of millisecond times to a fresh FrameRateCounter per case and compares the rate it
 * holds after the last frame. The helpers build those lists from evenly spaced runs that can be
 * joined, so a case can put its closing frame exactly where an update or a rounding step falls.
 */
#include "platform/loop/FrameRateCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct RateCase {
  const char* what;
  std::vector<std::int64_t> frameTimesMs;
  int rate;
};

std::vector<std::int64_t> Even(std::int64_t from, std::int64_t to, int frames) {
  std::vector<std::int64_t> times;
  // Both ends are included, so there are frames + 1 times, and frames must not be 0. Multiplying
  // before dividing keeps rounding from adding up: Even(0, 990, 60) starts 0, 16, 33 and still
  // ends on 990.
  for (int k = 0; k <= frames; ++k) times.push_back(from + (to - from) * k / frames);
  return times;
}

// Frames after `from`, evenly up to `to`.
std::vector<std::int64_t> After(std::int64_t from, std::int64_t to, int frames) {
  auto times = Even(from, to, frames);
  // The run joined in front already ends on `from`; a second copy would count as one more frame.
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
      {"rounds down below a half", Join(Even(0, 990, 60), {1009}), 60},  // 61 frames in 1009 ms: 60.46
      {"rounds up from a half", Join(Even(0, 990, 60), {1008}), 61},     // 61 frames in 1008 ms: 60.52
      {"exact half rounds up", {0, 400, 800, 1200}, 3},                  // 3 frames in 1200 ms: 2.5
      {"late update uses the real span", {0, 999, 1333}, 2},             // 2 frames in 1333 ms
      {"restarts after an update", Join(Even(0, 1000, 60), After(1000, 2000, 30)), 30},
      {"keeps the value until the next update", Join(Even(0, 1000, 60), {1500}), 60},
  };
  for (const auto& c : cases) {
    FrameRateCounter counter;
    for (const auto t : c.frameTimesMs) counter.Frame(t);
    EXPECT_EQ(counter.FrameRate(), c.rate) << c.what;
  }
}

}  // namespace
