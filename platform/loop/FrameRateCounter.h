#pragma once
// Frames per second as the frame timer reports it: after at least 1000 ms since the last update,
// frames * 1000 / elapsed ms, rounded to nearest; 0 until the first update.

#include <cstdint>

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
