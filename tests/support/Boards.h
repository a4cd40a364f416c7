#pragma once
// Boards for the tests: one built from a few ships, and the check that a board's cell codes agree
// with its ships however far a battle has gone.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "battle/Tmap.h"
#include "tests/support/PointText.h"

// A board holding just the given ships, numbered from 1 in order and marked as fleet placement
// marks them; every other cell open water.
inline Tmap BoardWith(std::initializer_list<Tship> ships) {
  Tmap map;
  int k = 1;
  for (const Tship& ship : ships) {
    ForEachBoxCell(ship, [&](int c, int r, bool own) {
      if (own || map.Cells[c][r] == kCellOpen) map.Cells[c][r] = own ? k : kCellNearShip;
    });
    map.Ships[k++] = ship;
  }
  return map;
}

// Ships lie on the board without overlapping or touching, not even at a corner. A ship's cell
// holds its number or, once hit, kCellHit, and its hits are its cells marked hit. Any other cell
// holds kCellNearShip next to a ship and kCellOpen elsewhere, or kCellShot once fired at, which
// every cell around a sunk ship is.
inline void ExpectBoardConsistent(const Tmap& map) {
  // With a margin of one cell all round, so that neighbours need no bounds test.
  std::array<std::array<int, kBoardCells + 2>, kBoardCells + 2> owner{};
  std::array<std::array<bool, kBoardCells + 2>, kBoardCells + 2> nearSunk{};
  for (int k = 1; k <= Tmap::kFleet; ++k) {
    const Tship& ship = map.Ships[k];
    if (ship.Size == 0) continue;  // a place a fixture leaves empty
    int cells = 0;
    int hits = 0;
    ForEachBoxCell(ship, [&](int c, int r, bool own) {
      if (ship.Hits == ship.Size) nearSunk[c][r] = true;
      if (!own || c < 1 || r < 1) return;
      ASSERT_EQ(owner[c][r], 0) << "ships " << owner[c][r] << " and " << k << " overlap at " << PointText(c, r);
      owner[c][r] = k;
      ++cells;
      hits += map.Cells[c][r] == kCellHit;
    });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(cells, ship.Size) << "ship " << k << " runs off the board";
    ASSERT_EQ(hits, ship.Hits) << "ship " << k;
  }
  for (int c = 1; c <= kBoardCells; ++c) {
    for (int r = 1; r <= kBoardCells; ++r) {
      const int code = map.Cells[c][r];
      bool nearOther = false;
      for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
          const int neighbour = owner[c + dc][r + dr];
          nearOther = nearOther || (neighbour != 0 && neighbour != owner[c][r]);
        }
      }
      const int unshot = nearOther ? kCellNearShip : kCellOpen;
      if (owner[c][r] != 0) {
        ASSERT_FALSE(nearOther) << "ship " << owner[c][r] << " touches another at " << PointText(c, r);
        ASSERT_TRUE(code == owner[c][r] || code == kCellHit) << "code " << code << " at " << PointText(c, r);
      } else if (nearSunk[c][r]) {
        ASSERT_EQ(code, kCellShot) << "around a sunk ship at " << PointText(c, r);
      } else {
        ASSERT_TRUE(code == unshot || code == kCellShot) << "code " << code << " at " << PointText(c, r);
      }
    }
  }
}
