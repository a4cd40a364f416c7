#pragma once
// One side's board: a 10 by 10 grid of cell codes and its fleet of ten ships.

#include <array>
#include <string>

#include "battle/BoardGeometry.h"

// Cell codes shared by the whole game; 1 to 10 are the intact cells of that ship.
constexpr int kCellOpen = 0;
constexpr int kCellNearShip = -1;
constexpr int kCellHit = -2;
constexpr int kCellShot = -3;

// Whether a cell has been fired at: a hit ship cell, shot water, or water around a sunk ship.
constexpr bool AlreadyShot(int code) { return code == kCellHit || code == kCellShot; }

inline const std::string kHorizontal = "Horizontal";
inline const std::string kVertical = "Vertical";

class Tship {
 public:
  Tship() = default;
  Tship(int size, std::string orientation, int column, int row)
      : Size(size), Orientation(std::move(orientation)), Column(column), Row(row) {}

  int Size = 0;
  std::string Orientation;  // kHorizontal: cells run right; kVertical: cells run down
  int Column = 0;           // of the first cell, 1 to 10
  int Row = 0;              // of the first cell, 1 to 10
  int Hits = 0;

  bool Occupies(int column, int row) const;
  bool operator==(const Tship&) const = default;
};

class Tmap {
 public:
  static constexpr int kGrid = kBoardCells + 1;  // index 0 is a margin; cells are 1 to 10
  static constexpr int kFleet = 10;

  std::array<Tship, kFleet + 1> Ships{};              // 1 to 10; [0] unused
  std::array<std::array<int, kGrid>, kGrid> Cells{};  // [column][row]

  bool operator==(const Tmap&) const = default;
};

// Size of ship k (1 to 10): 4, 3, 3, 2, 2, 2, 1, 1, 1, 1.
int ShipSize(int k);

// Whether any cell of the board, columns and rows 1 to 10, holds a code that `holds` accepts.
template <typename F>
bool AnyCell(const Tmap& map, F holds) {
  for (int c = 1; c <= kBoardCells; ++c) {
    for (int r = 1; r <= kBoardCells; ++r) {
      if (holds(map.Cells[c][r])) return true;
    }
  }
  return false;
}

// Calls f(column, row, isShipCell) for every cell of the ship's box (the ship and the ring around
// it) that lies inside the grid.
template <typename F>
void ForEachBoxCell(const Tship& ship, F f) {
  const bool horizontal = ship.Orientation == kHorizontal;
  const int lastColumn = horizontal ? ship.Column + ship.Size : ship.Column + 1;
  const int lastRow = horizontal ? ship.Row + 1 : ship.Row + ship.Size;
  for (int c = ship.Column - 1; c <= lastColumn; ++c) {
    for (int r = ship.Row - 1; r <= lastRow; ++r) {
      if (c >= 0 && c < Tmap::kGrid && r >= 0 && r < Tmap::kGrid) f(c, r, ship.Occupies(c, r));
    }
  }
}
