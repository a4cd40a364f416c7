/*
 * Tells which cells a ship covers, counting Size cells from its first, and how long each ship is.
 */
#include "battle/Tmap.h"

bool Tship::Occupies(int column, int row) const {
  if (Orientation == kHorizontal) return row == Row && column >= Column && column < Column + Size;
  return column == Column && row >= Row && row < Row + Size;
}

int ShipSize(int k) {
  if (k == 1) return 4;
  if (k <= 3) return 3;
  if (k <= 6) return 2;
  return 1;
}
