/*
 * Gates the loop's idle passes into frames; a skipped pass changes no state.
 */
#include "platform/loop/TDXTimer.h"

TDXTimer::TDXTimer(TApplication& app) : app_(app) { app_.Attach(*this); }

TDXTimer::~TDXTimer() { app_.Detach(*this); }

void TDXTimer::IdleFrame(LoopClock::time_point now) {
  if (!Enabled || (ActiveOnly && !app_.Active())) return;
  const auto sinceLast = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastFrame_).count();
  if (delivered_ && Interval > 0 && sinceLast < Interval) return;
  // Whole intervals since the last frame: 50 ms at Interval 20 gives 2; the first frame gives 1.
  const int lagCount = delivered_ && Interval > 0 ? static_cast<int>(sinceLast / Interval) : 1;
  delivered_ = true;
  lastFrame_ = now;
  counter_.Frame(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
  if (OnTimer) OnTimer(lagCount);
}
