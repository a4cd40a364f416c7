#pragma once
// The computer's shots at the player's board, one tick of its 500 ms timer at a time: a random
// aim at a cell not yet shot, then along a hit ship, forward and back.

#include "battle/BattleEffects.h"
#include "battle/GameState.h"

// One tick of the gunner's timer; fires at OwnMap through FireAt and stops the timer (through
// fx.StopGunner) when the computer's turn ends.
void GunnerTick(GameState& s, BattleEffects& fx);

// Forgets what the gunner followed in an earlier battle, so that no walk back starts from it.
void ResetGunner(GameState& s);
