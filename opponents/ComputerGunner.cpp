#include "opponents/ComputerGunner.h"

#include "battle/Firing.h"

namespace {

constexpr int kAimSpacing = 29;
constexpr int kAxisHorizontal = 1;
constexpr int kAxisVertical = 2;
// Right and bottom turning thresholds, one pixel past the cell area.
constexpr int kTurnRight = 321;
constexpr int kTurnBottom = 551;
// A walk back crosses at most the cells of one ship before it reaches a fresh cell.
constexpr int kMostWalkBackSteps = 10;

void Fire(GameState& s, BattleEffects& fx) {
  FireAt(s, *s.OwnMap, s.AiX, s.AiY, kOwnBoardOrigin.x, kOwnBoardOrigin.y, fx);
}

bool AlreadyShot(int code) { return code == kCellHit || code == kCellShot; }

bool AnyCellLeftToShoot(const Tmap& map) {
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) {
      if (!AlreadyShot(map.Cells[c][r])) return true;
    }
  }
  return false;
}

// The cell whose bounds, both included, hold the aim; rows scanned first, then columns.
Cell AimedCell(int x, int y) {
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const int left = 20 + 30 * (j - 1);
      const int top = 250 + 30 * (i - 1);
      if (left <= x && x <= left + 30 && top <= y && y <= top + 30) return {j, i};
    }
  }
  return {};
}

void RandomShot(GameState& s, BattleEffects& fx) {
  for (;;) {
    s.AiSearching = 1;
    s.AiX = s.Random.RandomBelow(11) * kAimSpacing + kOwnBoardOrigin.x;
    s.AiY = s.Random.RandomBelow(11) * kAimSpacing + kOwnBoardOrigin.y;
    const Cell cell = AimedCell(s.AiX, s.AiY);
    if (!AlreadyShot(s.OwnMap->Cells[cell.column][cell.row])) break;
  }
  Fire(s, fx);
  if (s.ShotResult == kShotMiss) fx.StopGunner();
  s.AiSearching = 0;
}

void ForwardStep(GameState& s, BattleEffects& fx, int& coordinate, int threshold, int axis) {
  coordinate += coordinate + 30 > threshold ? -30 : 30;
  Fire(s, fx);
  if (s.ShotResult == kShotMiss) {
    s.AiAxis = axis;
    fx.StopGunner();
  } else if (s.ShotResult == kShotRepeated) {
    s.AiAxis = axis;
  }
}

void WalkBack(GameState& s, BattleEffects& fx, int& coordinate, int edge, int axis) {
  for (int step = 0; step < kMostWalkBackSteps; ++step) {
    coordinate += coordinate - 30 < edge ? 30 : -30;
    Fire(s, fx);
    if (s.ShotResult == kShotMiss || s.ShotResult == kShotSunk) s.AiAxis = 0;
    if (s.ShotResult == kShotHitHorizontal || s.ShotResult == kShotHitVertical) s.AiAxis = axis;
    if (s.ShotResult != kShotRepeated) return;
  }
  // Only shot cells lie on this line: give the axis up and aim at random next time.
  s.AiAxis = 0;
}

}  // namespace

void GunnerTick(GameState& s, BattleEffects& fx) {
  if (!s.OwnMap || !AnyCellLeftToShoot(*s.OwnMap)) {
    fx.StopGunner();
    return;
  }
  if (s.AiAxis == kAxisHorizontal) s.ShotResult = kGunnerBackHorizontal;
  if (s.AiAxis == kAxisVertical) s.ShotResult = kGunnerBackVertical;
  s.AiSearching = 1;

  if (s.ShotResult == kShotMiss || s.ShotResult == kShotSunk || s.ShotResult == kShotRepeated) RandomShot(s, fx);
  if (s.AiSearching == 0) return;

  if (s.ShotResult == kShotHitHorizontal) ForwardStep(s, fx, s.AiX, kTurnRight, kAxisHorizontal);
  if (s.ShotResult == kShotHitVertical) ForwardStep(s, fx, s.AiY, kTurnBottom, kAxisVertical);
  if (s.ShotResult == kGunnerBackHorizontal) WalkBack(s, fx, s.AiX, kOwnBoardOrigin.x, kAxisHorizontal);
  if (s.ShotResult == kGunnerBackVertical) WalkBack(s, fx, s.AiY, kOwnBoardOrigin.y, kAxisVertical);
}

void ResetGunner(GameState& s) {
  s.AiAxis = 0;
  s.ShotResult = kShotMiss;
}
