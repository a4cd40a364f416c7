#pragma once
// Screen points inside a board's cells, where the tests click, aim and send shots. Standard library
// only, like the geometry it reads, so the end-to-end tests can use it.

#include "battle/BoardGeometry.h"

// The top-left pixel of cell (column, row) of the cell area that starts at origin.
constexpr Point CellCorner(Point origin, int column, int row) {
  return {origin.x + kCellPixels * (column - 1), origin.y + kCellPixels * (row - 1)};
}

// The centre of cell (column, row): clear of every grid line.
constexpr Point CellCentre(Point origin, int column, int row) {
  const Point corner = CellCorner(origin, column, row);
  return {corner.x + kCellPixels / 2, corner.y + kCellPixels / 2};
}
