/*
 * Resolves a shot: the point is mapped to a cell, the cell and any ship on it are updated, and the
 * fleets are then tested for the end of the battle. BattleState doubles as the marker of which
 * fleet is being tested, so it is set just before each test.
 */
#include "battle/Firing.h"

#include <string>

#include "assets/AssetNames.h"
#include "support/ScopeExit.h"

namespace {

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
    if (AlreadyShot(code)) {
      // A repeated shot changes no cell and skips the end-of-battle test.
      s.ShotResult = kShotRepeated;
      return;
    }
    // Played before the cell is marked, so if this throws the board is unchanged.
    fx.PlayWave(sound::Bulk);
    code = kCellShot;
    if (Tship* ship = ShipAt(board, *cell)) {
      code = kCellHit;
      ship->Hits += 1;
      s.ShotResult = ship->Orientation == kHorizontal ? kShotHitHorizontal : kShotHitVertical;
      fx.PlayWave(sound::Boom);
      if (ship->Hits == ship->Size) {
        ForEachBoxCell(*ship, [&](int c, int r, bool own) {
          // The ring holds no ship cells, so all of it becomes shot water; the ship's own cells
          // stay hits.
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

void FireAt(GameState& s, Tmap& board, int x, int y, int x0, int y0, BattleEffects& fx) {
  // A failed sound lookup abandons the shot, but a peer's shot must never stay marked as one.
  const ScopeExit clear([&s] { s.RemoteShot = 0; });
  Resolve(s, board, x, y, x0, y0, fx);
}

void CheckFleetSunk(GameState& s, const Tmap& board, BattleEffects& fx) {
  if (AnyCell(board, [](int code) { return code >= 1; })) return;
  s.WaitTurn = false;
  fx.StopGunner();
  if (s.BattleState == kCheckingOwnFleet) {
    s.BattleState = kBattleLost;
  } else if (s.BattleState == kBattleUnderWay) {
    s.BattleState = kBattleWon;
  }
}
