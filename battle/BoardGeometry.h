#pragma once
// Where the two boards lie on the 800 by 600 screen: the cell areas in which a point is mapped to a
// cell, and the offsets at which a board is drawn from the same origin. Standard library only, so
// that the end-to-end tests, which drive the real binary, can read it too.

#include <optional>

#include "support/Point.h"

// A board has this many columns and rows, each numbered 1 to 10.
constexpr int kBoardCells = 10;
constexpr int kCellPixels = 30;
constexpr int kBoardPixels = kBoardCells * kCellPixels;

// Origins of the cell areas: the own board on the left, the opponent's on the right.
constexpr Point kOwnBoardOrigin{20, 250};
constexpr Point kEnemyBoardOrigin{420, 250};

// A peer's shot names a point on its right board; the same cell lies this much further left on
// this copy's own board.
constexpr int kPeerShotShift = kEnemyBoardOrigin.x - kOwnBoardOrigin.x;

// Where a board is drawn, from its origin: the sea picture, and the picture of column 1, row 1.
// Cell pictures are 10 pixels taller than a cell and stand that much above it. Neither is aligned
// with the cell areas.
constexpr Point kSeaDrawnAt{30, 2};
constexpr Point kCellPictureDrawnAt{30, -8};

struct Cell {
  int column = 0;  // 1 to 10
  int row = 0;     // 1 to 10
  bool operator==(const Cell&) const = default;
};

// The cell that the point (x, y) lies in for a board whose cell area starts at (x0, y0); a point
// on a grid line belongs to the cell right of or below it. No value when it lies in no cell.
constexpr std::optional<Cell> CellAt(int x, int y, int x0, int y0) {
  // Any int a caller passes maps without overflowing.
  const long long dx = static_cast<long long>(x) - x0;
  const long long dy = static_cast<long long>(y) - y0;
  if (dx < 0 || dx >= kBoardPixels || dy < 0 || dy >= kBoardPixels) return std::nullopt;
  return Cell{static_cast<int>(dx / kCellPixels) + 1, static_cast<int>(dy / kCellPixels) + 1};
}

// Where the player's release fires: the opponent's cell area less its outer edge lines.
constexpr bool InShotArea(int x, int y) {
  return kEnemyBoardOrigin.x < x && x < kEnemyBoardOrigin.x + kBoardPixels && kEnemyBoardOrigin.y < y &&
         y < kEnemyBoardOrigin.y + kBoardPixels;
}
