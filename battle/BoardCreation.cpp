/*
 * Places ships by trial: each is redrawn until it fits, then its cells and the box around it are
 * written, so later ships are tested against them. StartBattle calls CreateBoard twice, and
 * MapsBuilt picks the seed for each call.
 */
#include "battle/BoardCreation.h"

namespace {

bool Fits(const Tmap& map, const Tship& ship) {
  const bool horizontal = ship.Orientation == kHorizontal;
  // Only the far end needs a limit, as both start coordinates are drawn from 1 to 10: size 4 from
  // column 8 ends at 11.
  const int end = (horizontal ? ship.Column : ship.Row) + ship.Size - 1;
  if (end > 10) return false;
  bool free = true;
  ForEachBoxCell(ship, [&](int c, int r, bool) { free = free && map.Cells[c][r] <= kCellOpen; });
  return free;
}

}  // namespace

Tmap PlaceFleet(RandomSource& random, int& attempts) {
  Tmap map;
  attempts = 0;
  for (int k = 1; k <= Tmap::kFleet; ++k) {
    Tship ship;
    do {
      ++attempts;
      // Always all three draws, before any test: the stream must match the other copy's.
      const int orientation = random.RandomBelow(2);
      const int column = random.RandomBelow(10) + 1;
      const int row = random.RandomBelow(10) + 1;
      ship = Tship(ShipSize(k), orientation == 0 ? kHorizontal : kVertical, column, row);
    } while (!Fits(map, ship));
    ForEachBoxCell(ship, [&](int c, int r, bool own) { map.Cells[c][r] = own ? k : kCellNearShip; });
    map.Ships[k] = ship;
  }
  return map;
}

Tmap CreateBoard(GameState& s) {
  s.MapsBuilt += 1;
  if (s.MapsBuilt == 1) {
    s.Random.GeneratorSeed = static_cast<std::uint32_t>(s.SeedA);
  } else if (s.MapsBuilt == 2) {
    s.Random.GeneratorSeed = static_cast<std::uint32_t>(s.SeedB);
    // Back to 0, so the next call starts a new pair from SeedA.
    s.MapsBuilt = 0;
  }
  int attempts = 0;
  return PlaceFleet(s.Random, attempts);
}

void StartBattle(GameState& s) {
  s.OwnMap.reset();
  s.EnemyMap.reset();
  s.OwnMap = CreateBoard(s);
  s.EnemyMap = CreateBoard(s);
  s.InMenu = false;
  s.BattleState = BattleStage::Started;
}
