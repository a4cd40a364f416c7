#pragma once
// Random fleet placement: a board is a function of its seed alone, so two copies of the game
// that share a seed build the same fleet.

#include "battle/GameState.h"
#include "battle/RandomSource.h"
#include "battle/Tmap.h"

// Places ships 1 to 10 from the generator's current state; attempts counts placement attempts.
Tmap PlaceFleet(RandomSource& random, int& attempts);

// Creates the next board of a pair: the first from SeedA, the second from SeedB (MapsBuilt counts).
Tmap CreateBoard(GameState& s);

// Starts a battle: replaces both boards (OwnMap first), shows the battle screen.
void StartBattle(GameState& s);
