/*
 * Delivers at most one frame per idle call, spaced by Interval, and turns the delivered frames
 * into a rate.
 */
#include "platform/TDXTimer.h"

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
    // Adding half of elapsed rounds to nearest: 50 frames in 1010 ms give 50505 / 1010 = 50, not
    // 49.
    rate_ = static_cast<int>((static_cast<std::int64_t>(frames_) * 1000 + elapsed / 2) / elapsed);
    frames_ = 0;
    since_ = nowMs;
  }
}

TDXTimer::TDXTimer(TApplication& app) : app_(app) { app_.Attach(*this); }

TDXTimer::~TDXTimer() { app_.Detach(*this); }

void TDXTimer::Idle() {
  if (!Enabled || (ActiveOnly && !app_.Active())) return;
  const auto now = TApplication::Clock::now();
  const auto sinceLast = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastFrame_).count();
  if (delivered_ && Interval > 0 && sinceLast < Interval) return;
  // With Interval 20, a gap of 50 ms gives 2; the odd 10 ms are dropped, as lastFrame_ moves to
  // now.
  const int lagCount = delivered_ && Interval > 0 ? static_cast<int>(sinceLast / Interval) : 1;
  delivered_ = true;
  lastFrame_ = now;
  counter_.Frame(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
  if (OnTimer) OnTimer(lagCount);
}
