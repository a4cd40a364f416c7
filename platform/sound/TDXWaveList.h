#pragma once
// The named sounds, played through the sound device. Plays never wait and may overlap; with no
// sound device every play is silent and nothing is reported.

#include <functional>
#include <string>

#include "platform/sound/TDXSound.h"
#include "platform/sound/TWaveCollection.h"

class TDXWaveList {
 public:
  explicit TDXWaveList(TDXSound& sound) : DXSound(sound) {}
  TDXWaveList(const TDXWaveList&) = delete;
  TDXWaveList& operator=(const TDXWaveList&) = delete;
  TDXSound& DXSound;
  // Called with the name of every sound played (tests listen here).
  std::function<void(const std::string& name)> OnPlay;
  TWaveCollection Items{DXSound, OnPlay};
};
