#pragma once
// The frame timer: driven by the idle loop, it calls OnTimer once per idle pass while Enabled
// (and, with ActiveOnly, only while the application is active), and counts frames per second.
// Time is the loop's, handed in with each idle pass.

#include <functional>

#include "platform/loop/Application.h"
#include "platform/loop/FrameRateCounter.h"

class TDXTimer final : public LoopClient {
 public:
  explicit TDXTimer(TApplication& app);
  ~TDXTimer();
  TDXTimer(const TDXTimer&) = delete;
  TDXTimer& operator=(const TDXTimer&) = delete;

  bool Enabled = true;
  bool ActiveOnly = true;
  int Interval = 0;  // milliseconds between frames at least; 0: none
  std::function<void(int lagCount)> OnTimer;

  int FrameRate() const { return counter_.FrameRate(); }

  // Called by the loop on every idle pass: delivers one frame if due.
  void IdleFrame(LoopClock::time_point now) override;

 private:
  TApplication& app_;
  FrameRateCounter counter_;
  bool delivered_ = false;
  LoopClock::time_point lastFrame_{};
};
