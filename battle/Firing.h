#pragma once
// Resolving one shot at a screen point on a board, and the end-of-battle test.

#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "battle/Tmap.h"

// Fires at (x, y) on board: sends the local player's shot in a network game, marks the cell,
// plays the sounds, sets ShotResult and runs the end-of-battle test. RemoteShot is false afterwards.
void FireAt(GameState& s, Tmap& board, int x, int y, int x0, int y0, BattleEffects& fx);

// Whose fleet a board holds: the player's own (OwnMap) or the opponent's (EnemyMap).
enum class Fleet { Own, Enemy };

// Ends the battle when board has no intact ship cell left: lost when it holds the own fleet, won
// when it holds the opponent's.
void CheckFleetSunk(GameState& s, const Tmap& board, Fleet fleet, BattleEffects& fx);
