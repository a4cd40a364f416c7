#include "opponents/ComputerGunner.h"

#include "battle/BoardGeometry.h"
#include "battle/Firing.h"

namespace {

// A random aim is one of 11 by 11 points, 29 pixels apart: none lies on a line between two cells.
constexpr int kAimPositions = 11;
constexpr int kAimSpacing = 29;
// The first aim is the cell area's origin and the last lies in column 10, row 10: every aim has a cell.
constexpr int kLastAimX = kOwnBoardOrigin.x + (kAimPositions - 1) * kAimSpacing;
constexpr int kLastAimY = kOwnBoardOrigin.y + (kAimPositions - 1) * kAimSpacing;
static_assert(CellAt(kLastAimX, kLastAimY, kOwnBoardOrigin.x, kOwnBoardOrigin.y) == Cell{kBoardCells, kBoardCells});
constexpr int kAxisHorizontal = 1;
constexpr int kAxisVertical = 2;
// Right and bottom turning thresholds, one pixel past the cell area.
constexpr int kTurnRight = kOwnBoardOrigin.x + kBoardPixels + 1;
constexpr int kTurnBottom = kOwnBoardOrigin.y + kBoardPixels + 1;
// A walk back crosses at most the cells of one ship before it reaches a fresh cell.
constexpr int kMostWalkBackSteps = 10;

void Fire(GameState& s, BattleEffects& fx) {
  FireAt(s, *s.OwnMap, s.AiX, s.AiY, kOwnBoardOrigin.x, kOwnBoardOrigin.y, fx);
}

bool AnyCellLeftToShoot(const Tmap& map) {
  return AnyCell(map, [](int code) { return !AlreadyShot(code); });
}

void RandomShot(GameState& s, BattleEffects& fx) {
  for (;;) {
    s.AiSearching = true;
    s.AiX = s.Random.RandomBelow(kAimPositions) * kAimSpacing + kOwnBoardOrigin.x;
    s.AiY = s.Random.RandomBelow(kAimPositions) * kAimSpacing + kOwnBoardOrigin.y;
    const Cell cell = *CellAt(s.AiX, s.AiY, kOwnBoardOrigin.x, kOwnBoardOrigin.y);
    if (!AlreadyShot(s.OwnMap->Cells[cell.column][cell.row])) break;
  }
  Fire(s, fx);
  if (s.ShotResult == ShotOutcome::Miss) fx.StopGunner();
  s.AiSearching = false;
}

void ForwardStep(GameState& s, BattleEffects& fx, int& coordinate, int threshold, int axis) {
  coordinate += coordinate + kCellPixels > threshold ? -kCellPixels : kCellPixels;
  Fire(s, fx);
  if (s.ShotResult == ShotOutcome::Miss) {
    s.AiAxis = axis;
    fx.StopGunner();
  } else if (s.ShotResult == ShotOutcome::Repeated) {
    s.AiAxis = axis;
  }
}

void WalkBack(GameState& s, BattleEffects& fx, int& coordinate, int edge, int axis) {
  for (int step = 0; step < kMostWalkBackSteps; ++step) {
    coordinate += coordinate - kCellPixels < edge ? kCellPixels : -kCellPixels;
    Fire(s, fx);
    if (s.ShotResult == ShotOutcome::Miss || s.ShotResult == ShotOutcome::Sunk) s.AiAxis = 0;
    if (s.ShotResult == ShotOutcome::HitHorizontal || s.ShotResult == ShotOutcome::HitVertical) s.AiAxis = axis;
    if (s.ShotResult != ShotOutcome::Repeated) return;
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
  s.AiSearching = true;
  // A remembered axis walks back along it; the last shot's outcome does not count then.
  if (s.AiAxis == kAxisHorizontal) {
    WalkBack(s, fx, s.AiX, kOwnBoardOrigin.x, kAxisHorizontal);
    return;
  }
  if (s.AiAxis == kAxisVertical) {
    WalkBack(s, fx, s.AiY, kOwnBoardOrigin.y, kAxisVertical);
    return;
  }

  if (s.ShotResult == ShotOutcome::Miss || s.ShotResult == ShotOutcome::Sunk || s.ShotResult == ShotOutcome::Repeated) {
    RandomShot(s, fx);
  }
  if (!s.AiSearching) return;

  if (s.ShotResult == ShotOutcome::HitHorizontal) ForwardStep(s, fx, s.AiX, kTurnRight, kAxisHorizontal);
  if (s.ShotResult == ShotOutcome::HitVertical) ForwardStep(s, fx, s.AiY, kTurnBottom, kAxisVertical);
}

void ResetGunner(GameState& s) {
  s.AiAxis = 0;
  s.ShotResult = ShotOutcome::Miss;
}
