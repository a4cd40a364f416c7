/*
 * Sounds and shots are appended in call order and nothing is played or sent, so a test reads the
 * fields afterwards; the gunner is just a flag, initially true.
 */
#pragma once
// Battle effects that remember what a shot asked for.

#include <string>
#include <vector>

#include "battle/BattleEffects.h"
#include "support/Point.h"

struct RecordingEffects : BattleEffects {
  std::vector<std::string> waves;
  std::vector<Point> shotsSent;
  bool gunnerRunning = true;

  void PlayWave(SoundName name) override { waves.emplace_back(name); }
  void StartGunner() override { gunnerRunning = true; }
  void StopGunner() override { gunnerRunning = false; }
  bool GunnerRunning() const override { return gunnerRunning; }
  void SendShot(int x, int y) override { shotsSent.push_back({x, y}); }
};
