#include "platform/loop/TTimer.h"

TTimer::TTimer(TApplication& app) : app_(app) { app_.Attach(*this); }

TTimer::~TTimer() { app_.Detach(*this); }

void TTimer::Poll(LoopClock::time_point now) {
  if (!Enabled || Interval <= 0) {
    wasEnabled_ = false;
    return;
  }
  const auto interval = std::chrono::milliseconds(Interval);
  if (!wasEnabled_) {
    wasEnabled_ = true;
    due_ = now + interval;
    return;
  }
  if (now < due_) return;
  // Keep the cadence, but a timer that fell behind owes one tick, not the ones it missed.
  due_ += interval;
  if (due_ <= now) due_ = now + interval;
  if (OnTimer) OnTimer();
  // A handler that switches its own timer off and a later handler that switches it back on
  // within one pass must still get a fresh interval.
  if (!Enabled) wasEnabled_ = false;
}
