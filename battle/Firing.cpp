/*
 * Turns a screen point into a cell, updates that cell and the ship on it, then tests the fleets
 * for the end of the battle. Resolve reads RemoteShot to decide whether the shot goes to the peer,
 * and FireAt clears the flag on every way out.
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
  // Sent before the cell is looked up, so misses and repeats go out too.
  if (s.NetGame && !s.RemoteShot) fx.SendShot(x, y);
  s.ShotResult = ShotOutcome::Miss;

  if (const auto cell = CellAt(x, y, x0, y0)) {
    // A reference: the assignments below write straight into the board.
    int& code = board.Cells[cell->column][cell->row];
    if (AlreadyShot(code)) {
      s.ShotResult = ShotOutcome::Repeated;
      return;
    }
    fx.PlayWave(sound::Bulk);
    code = kCellShot;
    if (Tship* ship = ShipAt(board, *cell)) {
      code = kCellHit;
      ship->Hits += 1;
      s.ShotResult = ship->Orientation == kHorizontal ? ShotOutcome::HitHorizontal : ShotOutcome::HitVertical;
      fx.PlayWave(sound::Boom);
      if (ship->Hits == ship->Size) {
        ForEachBoxCell(*ship, [&](int c, int r, bool own) {
          if (!own) board.Cells[c][r] = kCellShot;
        });
        s.ShotResult = ShotOutcome::Sunk;
      }
    }
  }

  // Both fleets after every shot but a repeat, the own one first.
  s.BattleState = BattleStage::UnderWay;
  CheckFleetSunk(s, *s.OwnMap, Fleet::Own, fx);
  // Skipped once the own fleet is lost, so Won can't overwrite Lost.
  if (s.BattleState == BattleStage::UnderWay) CheckFleetSunk(s, *s.EnemyMap, Fleet::Enemy, fx);
}

}  // namespace

void FireAt(GameState& s, Tmap& board, int x, int y, int x0, int y0, BattleEffects& fx) {
  // A failed sound lookup abandons the shot, but a peer's shot must never stay marked as one.
  const ScopeExit clear([&s] { s.RemoteShot = false; });
  Resolve(s, board, x, y, x0, y0, fx);
}

void CheckFleetSunk(GameState& s, const Tmap& board, Fleet fleet, BattleEffects& fx) {
  // PlaceFleet writes the ship's number, 1 to 10, into its cells, so a code of 1 or more is an
  // intact one.
  if (AnyCell(board, [](int code) { return code >= 1; })) return;
  s.WaitTurn = false;
  fx.StopGunner();
  s.BattleState = fleet == Fleet::Own ? BattleStage::Lost : BattleStage::Won;
}
