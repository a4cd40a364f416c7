#pragma once
// Resolving one shot at a screen point on a board, and the end-of-battle test.

#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "battle/Tmap.h"

// Fires at (x, y) on board: sends the local player's shot in a network game, marks the cell,
// plays the sounds, sets ShotResult and runs the end-of-battle test. RemoteShot is 0 afterwards.
void FireAt(GameState& s, Tmap& board, int x, int y, int x0, int y0, BattleEffects& fx);

// Ends the battle when board has no intact ship cell left (BattleState 1 -> 3, 2 -> 4).
void CheckFleetSunk(GameState& s, const Tmap& board, BattleEffects& fx);
