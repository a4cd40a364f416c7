#pragma once
// The sound device. With no sound device it stays closed and every play is silent; nothing is
// reported, as a machine without sound plays the game silently. Without its mixer library (opened
// with the device, not with the program) it stays closed too, and says so on stderr.

#include <memory>

#include "platform/sound/SystemLibrary.h"

class MixerLibrary;

class TDXSound {
 public:
  explicit TDXSound(const char* mixerLibrary = kMixerLibrary);
  ~TDXSound();
  TDXSound(const TDXSound&) = delete;
  TDXSound& operator=(const TDXSound&) = delete;

  // Starts the device; false (and silence) when there is none.
  bool Initialize();
  bool Initialized() const;
  // Sounds playing at this moment (overlapping plays of one sound count each).
  int PlayingCount() const;
  // The mixer the device plays through while it is open; nullptr otherwise.
  const MixerLibrary* Mixer() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
