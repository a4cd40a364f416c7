#pragma once
// Resolving one shot at a screen point on a board, and the end-of-battle test.

#include <optional>

#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "battle/Tmap.h"

// Board origins of the cell areas that points are mapped in (30 pixels per cell).
constexpr Point kOwnBoardOrigin{20, 250};
constexpr Point kEnemyBoardOrigin{420, 250};
constexpr int kCellPixels = 30;

struct Cell {
  int column = 0;  // 1 to 10
  int row = 0;     // 1 to 10
  bool operator==(const Cell&) const = default;
};

// The cell that the point (x, y) lies in for a board whose cell area starts at (x0, y0); a point
// on a grid line belongs to the cell right of or below it. No value when it lies in no cell.
std::optional<Cell> CellAt(int x, int y, int x0, int y0);

// Fires at (x, y) on board: sends the local player's shot in a network game, marks the cell,
// plays the sounds, sets ShotResult and runs the end-of-battle test. RemoteShot is 0 afterwards.
void FireAt(GameState& s, Tmap& board, int x, int y, int x0, int y0, BattleEffects& fx);

// Ends the battle when board has no intact ship cell left (BattleState 1 -> 3, 2 -> 4).
void CheckFleetSunk(GameState& s, const Tmap& board, BattleEffects& fx);
