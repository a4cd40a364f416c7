#pragma once
// Keeps a double click from reaching through what its first click closed or changed: a press that
// comes too soon after such a change is dropped, and the release that ends it with it.

#include <chrono>

class ClickSettle {
 public:
  using Clock = std::chrono::steady_clock;

  // The screen or a box under the pointer changed at `now`; presses until now + settle are dropped.
  void Changed(Clock::time_point now, Clock::duration settle) { settledAt_ = now + settle; }
  bool Settling(Clock::time_point now) const { return now < settledAt_; }

  // Whether the press reaches the game.
  bool Press(Clock::time_point now) {
    dropping_ = Settling(now);
    return !dropping_;
  }
  // Whether the release reaches the game: not when it ends a dropped press.
  bool Release() {
    const bool passes = !dropping_;
    dropping_ = false;
    return passes;
  }

 private:
  Clock::time_point settledAt_{};
  bool dropping_ = false;
};
