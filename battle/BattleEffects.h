#pragma once
// What the battle asks of the world outside its model: sounds, the computer gunner's timer and the
// peer. Every handler reaches each of them through here alone.

#include "assets/AssetNames.h"

class BattleEffects {
 public:
  // Starts a named sound without waiting for it.
  virtual void PlayWave(SoundName name) = 0;
  // The computer gunner's timer: enabling, disabling, and whether it is enabled.
  virtual void StartGunner() = 0;
  virtual void StopGunner() = 0;
  virtual bool GunnerRunning() const = 0;
  // Sends the local player's shot at (x, y) to the peer (nothing when there is none).
  virtual void SendShot(int x, int y) = 0;

 protected:
  ~BattleEffects() = default;
};
