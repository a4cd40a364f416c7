#pragma once
// Frame pacing at the display's refresh: a present that waits for the vertical blank sets the pace
// itself; otherwise, or once such a present is seen not to wait, the pacer sets a deadline per frame.

#include <chrono>

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Frames this many at a time are timed to tell whether the present waits.
  static constexpr int kWatchedFrames = 30;

  // `presentWaits`: the present call is said to wait for the vertical blank.
  FramePacer(Clock::duration period, bool presentWaits, Clock::time_point now);

  // Called after each present at `now`: when the next frame may start (`now` itself: at once).
  // Deadlines keep their cadence (next += period) and never pile up after a slow frame.
  Clock::time_point NextFrame(Clock::time_point now);

  // Whether the pacer sets the deadlines, having been told or having seen that presents do not wait.
  bool SetsDeadlines() const { return !trustPresent_; }

 private:
  Clock::duration period_;
  bool trustPresent_;
  Clock::time_point next_;
  Clock::time_point watchStart_;
  int watched_ = 0;
};
