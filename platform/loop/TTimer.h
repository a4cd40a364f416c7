#pragma once
// The window timer: calls OnTimer on the main thread every Interval milliseconds while Enabled.
// A timer that falls behind (a modal box, a slow frame) delivers one due tick, never a burst.
// Turning Enabled on starts a fresh interval. Time is the loop's, handed in with each poll.

#include <functional>

#include "platform/loop/Application.h"

class TTimer final : public LoopClient {
 public:
  explicit TTimer(TApplication& app);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled = false;
  int Interval = 1000;  // milliseconds
  std::function<void()> OnTimer;

  void Poll(LoopClock::time_point now) override;

 private:
  TApplication& app_;
  bool wasEnabled_ = false;
  LoopClock::time_point due_{};
};
