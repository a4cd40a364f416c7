#include "platform/display/FramePacer.h"

FramePacer::FramePacer(Clock::duration period, bool presentWaits, Clock::time_point now)
    : period_(period), trustPresent_(presentWaits), next_(now), watchStart_(now) {}

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now) {
  if (trustPresent_) {
    // A present that waits cannot deliver frames faster than the display refreshes; a few per cent
    // allow for a refresh rate rounded down.
    if (++watched_ == kWatchedFrames) {
      if ((now - watchStart_) * 26 < kWatchedFrames * period_ * 25) trustPresent_ = false;
      watchStart_ = now;
      watched_ = 0;
    }
    next_ = now;
    if (trustPresent_) return now;
  }
  next_ += period_;
  if (next_ > now) return next_;
  next_ = now;
  return now;
}
