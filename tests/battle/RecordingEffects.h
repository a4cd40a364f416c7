/*
 * Replaces real sound, network and gunner in tests; the lists keep call order and grow until a
 * test clears them.
 */
#pragma once
// Battle effects that remember what a shot asked for.

#include <string>
#include <vector>

#include "battle/BattleEffects.h"

struct RecordingEffects : BattleEffects {
  std::vector<std::string> waves;
  std::vector<std::string> sent;
  // Starts true so that a stop is visible.
  bool gunnerRunning = true;

  void PlayWave(SoundName name) override { waves.emplace_back(name); }
  void StartGunner() override { gunnerRunning = true; }
  void StopGunner() override { gunnerRunning = false; }
  bool GunnerRunning() const override { return gunnerRunning; }
  void SendToPeer(const std::string& text) override { sent.push_back(text); }
};
