#pragma once
// The sound device. With no sound device it stays closed and every play is silent; nothing is
// reported, as a machine without sound plays the game silently.

#include <memory>

class TDXSound {
 public:
  TDXSound();
  ~TDXSound();
  TDXSound(const TDXSound&) = delete;
  TDXSound& operator=(const TDXSound&) = delete;

  // Starts the device; false (and silence) when there is none.
  bool Initialize();
  bool Initialized() const;
  // Sounds playing at this moment (overlapping plays of one sound count each).
  int PlayingCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
