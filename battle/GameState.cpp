/*
 * Resets shared state in place; leaving a battle changes three flags and keeps boards and NetGame.
 */
#include "battle/GameState.h"

void PutButtonsAtRest(GameState& s) {
  s.KnOKPos = kKnOKRest;
  s.KnMenuPos = kKnMenuRest;
  s.KnNPos = kKnNRest;
  s.KnEPos = kKnERest;
  s.KnCNGPos = kKnCNGRest;
  s.KnJNGPos = kKnJNGRest;
}

void ReturnToMenu(GameState& s) {
  s.WaitTurn = false;
  s.InMenu = true;
  s.ClientInGame = false;
}
