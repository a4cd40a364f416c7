#pragma once
// The frame timer: driven by the idle loop, it calls OnTimer once per idle pass while Enabled
// (and, with ActiveOnly, only while the application is active), and counts frames per second.

#include <cstdint>
#include <functional>

#include "platform/Application.h"

// Frames per second as the frame timer reports it: after at least 1000 ms since the last update,
// frames * 1000 / elapsed ms, rounded to nearest; 0 until the first update.
class FrameRateCounter {
 public:
  void Frame(std::int64_t nowMs);
  int FrameRate() const { return rate_; }

 private:
  bool started_ = false;
  std::int64_t since_ = 0;
  int frames_ = 0;
  int rate_ = 0;
};

class TDXTimer {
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

  // Called by the loop when idle: delivers one frame if due.
  void Idle();

 private:
  TApplication& app_;
  FrameRateCounter counter_;
  bool delivered_ = false;
  TApplication::Clock::time_point lastFrame_{};
};
