#include "platform/loop/FrameRateCounter.h"

void FrameRateCounter::Frame(std::int64_t nowMs) {
  // The first frame only starts the clock: the frames counted are those after it.
  if (!started_) {
    started_ = true;
    since_ = nowMs;
    return;
  }
  ++frames_;
  const std::int64_t elapsed = nowMs - since_;
  if (elapsed >= 1000) {
    rate_ = static_cast<int>((static_cast<std::int64_t>(frames_) * 1000 + elapsed / 2) / elapsed);
    frames_ = 0;
    since_ = nowMs;
  }
}
