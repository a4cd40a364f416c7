#include "battle/GameState.h"

void PutButtonsAtRest(GameState& s) {
  s.KnOKPos = kKnOKRest;
  s.KnMenuPos = kKnMenuRest;
  s.KnNPos = kKnNRest;
  s.KnEPos = kKnERest;
  s.KnCNGPos = kKnCNGRest;
  s.KnJNGPos = kKnJNGRest;
}
