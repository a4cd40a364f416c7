#include "opponents/ComputerGunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/BoardCreation.h"
#include "battle/Firing.h"
#include "tests/battle/RecordingEffects.h"

namespace {

// Shots the gunner fires, recorded by the points it aimed at.
struct GunnerEffects : RecordingEffects {
  GameState* s = nullptr;
  std::vector<Point> shots;
  void PlayWave(const std::string& name) override {
    if (name == "Bulk") shots.push_back({s->AiX, s->AiY});
    RecordingEffects::PlayWave(name);
  }
};

// The player's board holding the given ship and, unless it is to be the last, a one-cell ship in
// the bottom-left corner that keeps the fleet afloat; every other cell open water.
Tmap BoardWithShip(Tship ship, bool last = false) {
  Tmap map;
  std::vector<Tship> fleet{ship};
  if (!last) fleet.emplace_back(1, kHorizontal, 1, 10);
  for (std::size_t k = 1; k <= fleet.size(); ++k) {
    ForEachBoxCell(fleet[k - 1], [&](int c, int r, bool own) {
      if (own || map.Cells[c][r] == 0) map.Cells[c][r] = own ? static_cast<int>(k) : kCellNearShip;
    });
    map.Ships[k] = fleet[k - 1];
  }
  return map;
}

class GunnerTest : public ::testing::Test {
 protected:
  GameState s;
  GunnerEffects fx;

  void SetUp() override {
    fx.s = &s;
    s.EnemyMap = BoardWithShip(Tship(1, kHorizontal, 1, 1));
    s.OwnMap = BoardWithShip(Tship(4, kHorizontal, 5, 5));
  }
  void Tick() {
    fx.shots.clear();
    GunnerTick(s, fx);
  }
  void Mark(int column, int row, int code) { s.OwnMap->Cells[column][row] = code; }
};

TEST_F(GunnerTest, FirstRandomAimsFromStateZero) {
  Tick();
  EXPECT_EQ(s.AiX, 20);
  EXPECT_EQ(s.AiY, 250);
  s.ShotResult = kShotMiss;
  Tick();
  EXPECT_EQ(s.AiX, 281);
  EXPECT_EQ(s.AiY, 308);
  EXPECT_EQ(s.OwnMap->Cells[9][2], kCellShot);
}

TEST_F(GunnerTest, RandomMissStopsTheTimerAndARandomHitKeepsIt) {
  Tick();
  EXPECT_EQ(s.ShotResult, kShotMiss);
  EXPECT_FALSE(fx.gunnerRunning);
  EXPECT_EQ(s.AiSearching, 0);

  fx.gunnerRunning = true;
  s.OwnMap = BoardWithShip(Tship(2, kHorizontal, 9, 2));  // the second aim, (281, 308), hits it
  s.ShotResult = kShotMiss;
  Tick();
  EXPECT_EQ(s.ShotResult, kShotHitHorizontal);
  EXPECT_TRUE(fx.gunnerRunning);
  EXPECT_EQ(fx.shots.size(), 1u) << "a random shot is never followed up in the same tick";
}

TEST_F(GunnerTest, RandomAimRedrawsOverShotCellsOnly) {
  Mark(1, 1, kCellShot);   // first draw (20, 250)
  Mark(9, 2, kCellHit);    // second draw (281, 308)
  Mark(3, 3, kCellNearShip);
  Tick();
  ASSERT_EQ(fx.shots.size(), 1u);
  const Point p = fx.shots[0];
  const auto cell = CellAt(p.x, p.y, 20, 250);
  ASSERT_TRUE(cell);
  EXPECT_FALSE(*cell == (Cell{1, 1}) || *cell == (Cell{9, 2}));
}

struct StepCase {
  const char* name;
  int shotResult;
  Point from;
  Point to;
};

TEST_F(GunnerTest, StepsTurnAtTheEdges) {
  const StepCase cases[] = {
      {"right in column 10 turns left", kShotHitHorizontal, {310, 400}, {280, 400}},
      {"right from column 9 enters column 10", kShotHitHorizontal, {281, 400}, {311, 400}},
      {"down in row 10 turns up", kShotHitVertical, {100, 540}, {100, 510}},
      {"down from row 9 enters row 10", kShotHitVertical, {100, 511}, {100, 541}},
      {"back from x 20 turns right", kGunnerBackHorizontal, {20, 400}, {50, 400}},
      {"back from x 49 turns right", kGunnerBackHorizontal, {49, 400}, {79, 400}},
      {"back from y 250 turns down", kGunnerBackVertical, {100, 250}, {100, 280}},
      {"back from y 279 turns down", kGunnerBackVertical, {100, 279}, {100, 309}},
      {"back leftward", kGunnerBackHorizontal, {200, 400}, {170, 400}},
  };
  for (const auto& c : cases) {
    SetUp();
    s.OwnMap = BoardWithShip(Tship(1, kHorizontal, 10, 1));
    s.AiX = c.from.x;
    s.AiY = c.from.y;
    s.AiAxis = c.shotResult == kGunnerBackHorizontal ? 1 : c.shotResult == kGunnerBackVertical ? 2 : 0;
    s.ShotResult = c.shotResult;
    Tick();
    ASSERT_FALSE(fx.shots.empty()) << c.name;
    EXPECT_EQ(fx.shots.front(), c.to) << c.name;
  }
}

TEST_F(GunnerTest, FollowsAHorizontalShipForwardThenBack) {
  // Ship at columns 5..8 of row 5; the first hit at column 6.
  s.AiX = 20 + 30 * 5 + 25;  // column 6
  s.AiY = 250 + 30 * 4 + 25; // row 5
  FireAt(s, *s.OwnMap, s.AiX, s.AiY, 20, 250, fx);
  ASSERT_EQ(s.ShotResult, kShotHitHorizontal);

  Tick();  // column 7: hit
  EXPECT_EQ(s.ShotResult, kShotHitHorizontal);
  Tick();  // column 8: hit
  Tick();  // column 9: miss, turn passes with the axis remembered
  EXPECT_EQ(s.ShotResult, kShotMiss);
  EXPECT_EQ(s.AiAxis, 1);
  EXPECT_FALSE(fx.gunnerRunning);

  fx.gunnerRunning = true;
  s.ShotResult = kShotMiss;  // the player's miss hands the turn back
  Tick();  // walks back over 8, 7, 6 (shot) and fires at 5
  ASSERT_EQ(fx.shots.size(), 1u) << "one tick changes the board at most once";
  EXPECT_EQ(CellAt(fx.shots[0].x, fx.shots[0].y, 20, 250), (Cell{5, 5}));
  EXPECT_EQ(s.ShotResult, kShotSunk);
  EXPECT_EQ(s.AiAxis, 0);
  EXPECT_TRUE(fx.gunnerRunning);
}

TEST_F(GunnerTest, ForwardStepOntoAShotCellStartsTheWalkBackWithoutPassingTheTurn) {
  s.AiX = 20 + 30 * 5 + 25;
  s.AiY = 250 + 30 * 4 + 25;
  Mark(7, 5, kCellHit);
  s.ShotResult = kShotHitHorizontal;
  Tick();
  EXPECT_EQ(s.ShotResult, kShotRepeated);
  EXPECT_EQ(s.AiAxis, 1);
  EXPECT_TRUE(fx.gunnerRunning);
}

TEST_F(GunnerTest, MissDuringAWalkBackKeepsTheTimerAndForgetsTheAxis) {
  s.OwnMap = BoardWithShip(Tship(1, kHorizontal, 10, 10));
  s.AiX = 200;
  s.AiY = 400;
  s.AiAxis = 1;
  Tick();
  EXPECT_EQ(s.ShotResult, kShotMiss);
  EXPECT_EQ(s.AiAxis, 0);
  EXPECT_TRUE(fx.gunnerRunning);
}

TEST_F(GunnerTest, AWalkBackBetweenShotCellsAtTheEdgeEnds) {
  // The stale-state case: columns 1 and 2 of the row shot, the walk bounces between them.
  Mark(1, 5, kCellShot);
  Mark(2, 5, kCellShot);
  s.AiX = 49;
  s.AiY = 250 + 30 * 4 + 25;
  s.AiAxis = 1;
  Tick();
  EXPECT_TRUE(fx.shots.empty());
  EXPECT_EQ(s.AiAxis, 0);
  s.ShotResult = kShotRepeated;
  Tick();
  EXPECT_EQ(fx.shots.size(), 1u) << "the next tick aims at random";
}

TEST_F(GunnerTest, SinkingTheLastShipEndsTheTickAndTheBattle) {
  s.OwnMap = BoardWithShip(Tship(2, kHorizontal, 5, 5), true);
  s.AiX = 20 + 30 * 4 + 25;
  s.AiY = 250 + 30 * 4 + 25;
  s.BattleState = kBattleUnderWay;
  FireAt(s, *s.OwnMap, s.AiX, s.AiY, 20, 250, fx);
  Tick();
  EXPECT_EQ(s.ShotResult, kShotSunk);
  EXPECT_EQ(s.BattleState, kBattleLost);
  EXPECT_FALSE(fx.gunnerRunning);
  EXPECT_EQ(fx.shots.size(), 1u);
}

TEST_F(GunnerTest, ATickWithNothingLeftToShootStopsInsteadOfSpinning) {
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) Mark(c, r, kCellShot);
  Tick();
  EXPECT_FALSE(fx.gunnerRunning);
  EXPECT_TRUE(fx.shots.empty());
}

TEST(GunnerAim, ColumnOneAndRowOneComeUpTwiceAsOften) {
  RandomSource random;
  random.GeneratorSeed = 99;
  int columns[11] = {};
  constexpr int kDraws = 110000;
  for (int i = 0; i < kDraws; ++i) {
    const int x = random.RandomBelow(11) * 29 + 20;
    random.RandomBelow(11);
    columns[(x - 20) / 30 + 1]++;
  }
  EXPECT_NEAR(columns[1], 2 * kDraws / 11, kDraws / 100);
  for (int c = 2; c <= 10; ++c) EXPECT_NEAR(columns[c], kDraws / 11, kDraws / 100) << c;
}

}  // namespace
