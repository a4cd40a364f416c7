#include "battle/Firing.h"

#include <string>

#include "support/ScopeExit.h"

namespace {

// One axis of the mapping: a point on a grid line moves one pixel on, then falls in the cell.
std::optional<int> IndexAt(int v, int v0) {
  const int offset = v - v0;
  if (offset < 0 || offset >= 10 * kCellPixels) return std::nullopt;
  return offset / kCellPixels + 1;
}

Tship* ShipAt(Tmap& board, Cell cell) {
  for (int k = 1; k <= Tmap::kFleet; ++k) {
    if (board.Ships[k].Occupies(cell.column, cell.row)) return &board.Ships[k];
  }
  return nullptr;
}

void Resolve(GameState& s, Tmap& board, int x, int y, int x0, int y0, BattleEffects& fx) {
  if (s.NetGame == 1 && s.RemoteShot == 0) fx.SendToPeer(std::to_string(x) + "/" + std::to_string(y));
  s.ShotResult = kShotMiss;

  if (const auto cell = CellAt(x, y, x0, y0)) {
    int& code = board.Cells[cell->column][cell->row];
    if (code == kCellHit || code == kCellShot) {
      s.ShotResult = kShotRepeated;
      return;
    }
    fx.PlayWave("Bulk");
    code = kCellShot;
    if (Tship* ship = ShipAt(board, *cell)) {
      code = kCellHit;
      ship->Hits += 1;
      s.ShotResult = ship->Orientation == kHorizontal ? kShotHitHorizontal : kShotHitVertical;
      fx.PlayWave("Boom");
      if (ship->Hits == ship->Size) {
        ForEachBoxCell(*ship, [&](int c, int r, bool own) {
          if (!own) board.Cells[c][r] = kCellShot;
        });
        s.ShotResult = kShotSunk;
      }
    }
  }

  s.BattleState = kCheckingOwnFleet;
  CheckFleetSunk(s, *s.OwnMap, fx);
  if (!s.BattleOver()) {
    s.BattleState = kBattleUnderWay;
    CheckFleetSunk(s, *s.EnemyMap, fx);
  }
}

}  // namespace

std::optional<Cell> CellAt(int x, int y, int x0, int y0) {
  const auto column = IndexAt(x, x0);
  const auto row = IndexAt(y, y0);
  if (!column || !row) return std::nullopt;
  return Cell{*column, *row};
}

void FireAt(GameState& s, Tmap& board, int x, int y, int x0, int y0, BattleEffects& fx) {
  // A failed sound lookup abandons the shot, but a peer's shot must never stay marked as one.
  const ScopeExit clear([&s] { s.RemoteShot = 0; });
  Resolve(s, board, x, y, x0, y0, fx);
}

void CheckFleetSunk(GameState& s, const Tmap& board, BattleEffects& fx) {
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) {
      if (board.Cells[c][r] >= 1) return;
    }
  }
  s.WaitTurn = false;
  fx.StopGunner();
  if (s.BattleState == kCheckingOwnFleet) {
    s.BattleState = kBattleLost;
  } else if (s.BattleState == kBattleUnderWay) {
    s.BattleState = kBattleWon;
  }
}
