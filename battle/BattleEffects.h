#pragma once
// What a shot needs from outside the battle model: sounds, the gunner's timer, the peer.

#include <string>

#include "assets/AssetNames.h"

class BattleEffects {
 public:
  // Starts a named sound without waiting for it.
  virtual void PlayWave(SoundName name) = 0;
  // Disables the computer gunner's timer.
  virtual void StopGunner() = 0;
  // Sends text to the peer on this copy's connection (nothing when there is none).
  virtual void SendToPeer(const std::string& text) = 0;

 protected:
  ~BattleEffects() = default;
};
