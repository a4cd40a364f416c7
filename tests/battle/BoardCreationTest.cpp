/*
 * Builds fleets from fixed seeds and compares them with recorded boards, so any change in the
 * order or number of random draws shows up here. The helpers place a fleet straight from a seed,
 * and the later tests use those boards as the reference for what CreateBoard and StartBattle make
 * from the two seeds in a GameState.
 */
#include "battle/BoardCreation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/Boards.h"

namespace {

struct ShipCase {
  std::string orientation;
  int column;
  int row;
};

// Each call starts its own generator, so the board depends on the seed alone. The number of
// placing attempts comes back through the reference.
Tmap BoardFromSeed(std::uint32_t seed, int& attempts) {
  RandomSource random;
  random.GeneratorSeed = seed;
  return PlaceFleet(random, attempts);
}

void ExpectFleet(std::uint32_t seed, const std::vector<ShipCase>& expected) {
  int attempts = 0;
  const Tmap map = BoardFromSeed(seed, attempts);
  // Both seeds passed to this helper happen to need 26 attempts; another seed would need its own
  // count.
  EXPECT_EQ(attempts, 26) << "seed " << seed;
  for (int k = 1; k <= 10; ++k) {
    const Tship& ship = map.Ships[k];
    // Ships are numbered from 1, the expected list from 0.
    EXPECT_EQ(ship.Orientation, expected[k - 1].orientation) << "seed " << seed << " ship " << k;
    EXPECT_EQ(ship.Column, expected[k - 1].column) << "seed " << seed << " ship " << k;
    EXPECT_EQ(ship.Row, expected[k - 1].row) << "seed " << seed << " ship " << k;
    EXPECT_EQ(ship.Size, ShipSize(k));
    EXPECT_EQ(ship.Hits, 0);
  }
}

const std::string H = kHorizontal;
const std::string V = kVertical;

TEST(BoardCreation, SeedZeroGivesItsFleet) {
  ExpectFleet(
      0,
      {{H, 1, 9}, {H, 3, 7}, {H, 2, 4}, {H, 9, 1}, {V, 8, 4}, {H, 8, 10}, {H, 2, 2}, {V, 1, 6}, {H, 8, 7}, {H, 10, 8}});
}

TEST(BoardCreation, SeedOneGivesItsFleet) {
  ExpectFleet(
      1,
      {{H, 7, 4}, {H, 5, 1}, {V, 1, 3}, {V, 4, 8}, {H, 7, 9}, {V, 3, 5}, {V, 9, 1}, {V, 3, 1}, {V, 10, 8}, {V, 8, 6}});
}

TEST(BoardCreation, EveryAttemptDrawsThreeNumbers) {
  RandomSource random;
  int attempts = 0;
  PlaceFleet(random, attempts);
  RandomSource counter;
  // Both generators start equal, so the same number of draws must leave the same seed. One draw
  // more or less per attempt would part them.
  for (int i = 0; i < 3 * attempts; ++i) counter.RandomBelow(2);
  EXPECT_EQ(random.GeneratorSeed, counter.GeneratorSeed);
}

TEST(BoardCreation, EverySeedGivesALegalFleetWithinKnownAttempts) {
  // Starting from opposite extremes lets the first seed set both.
  int fewest = 1 << 30, most = 0;
  for (int seed = 0; seed <= 1000; ++seed) {
    int attempts = 0;
    const Tmap map = BoardFromSeed(seed, attempts);
    fewest = std::min(fewest, attempts);
    most = std::max(most, attempts);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    for (int k = 1; k <= Tmap::kFleet; ++k) {
      const Tship& ship = map.Ships[k];
      ASSERT_EQ(ship.Size, ShipSize(k));
      ASSERT_TRUE(ship.Orientation == kHorizontal || ship.Orientation == kVertical);
    }
    // No ship runs off the board or touches another, and nothing is shot yet.
    ASSERT_NO_FATAL_FAILURE(ExpectBoardConsistent(map));
    ASSERT_FALSE(AnyCell(map, AlreadyShot));
  }
  // These are the exact extremes over the 1001 seeds, so a change in the placing rules is likely
  // to move them even when every fleet stays legal.
  EXPECT_EQ(fewest, 13);
  EXPECT_EQ(most, 83);
}

TEST(BoardCreation, SameSeedTwiceGivesTheSameBoard) {
  int attempts = 0;
  EXPECT_EQ(BoardFromSeed(523, attempts), BoardFromSeed(523, attempts));
}

TEST(BoardCreation, PairsTakeSeedAThenSeedBAndAThirdStartsANewPair) {
  GameState s;
  s.SeedA = 0;
  s.SeedB = 1;
  const Tmap first = CreateBoard(s);
  // MapsBuilt says which half of the pair comes next: 0 takes SeedA, 1 takes SeedB and returns it
  // to 0. The third board therefore equals the first.
  EXPECT_EQ(s.MapsBuilt, 1);
  const Tmap second = CreateBoard(s);
  EXPECT_EQ(s.MapsBuilt, 0);
  const Tmap third = CreateBoard(s);
  int attempts = 0;
  EXPECT_EQ(first, BoardFromSeed(0, attempts));
  EXPECT_EQ(second, BoardFromSeed(1, attempts));
  EXPECT_EQ(third, first);
}

TEST(BoardCreation, BattleStartReplacesThePairAndShowsTheBattle) {
  GameState s;
  // The menu and a won battle are set beforehand so that the checks below show StartBattle
  // replacing both.
  s.InMenu = true;
  s.BattleState = BattleStage::Won;
  s.SeedA = 0;
  s.SeedB = 1;
  StartBattle(s);
  ASSERT_TRUE(s.OwnMap && s.EnemyMap);
  int attempts = 0;
  EXPECT_EQ(*s.OwnMap, BoardFromSeed(0, attempts));
  EXPECT_EQ(*s.EnemyMap, BoardFromSeed(1, attempts));
  EXPECT_FALSE(s.InMenu);
  EXPECT_EQ(s.BattleState, BattleStage::Started);
  EXPECT_EQ(s.MapsBuilt, 0);
  // The coin toss after these two boards comes up 1.
  EXPECT_EQ(s.Random.RandomBelow(2), 1);
}

}  // namespace
