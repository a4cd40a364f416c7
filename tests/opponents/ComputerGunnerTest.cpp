#include "opponents/ComputerGunner.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/BoardCreation.h"
#include "battle/Firing.h"
#include "tests/battle/RecordingEffects.h"
#include "tests/support/Boards.h"
#include "tests/support/CellPoints.h"
#include "tests/support/PointText.h"

namespace {

// Shots the gunner fires, recorded by the points it aimed at.
struct GunnerEffects : RecordingEffects {
  GameState* s = nullptr;
  std::vector<Point> shots;
  void PlayWave(SoundName name) override {
    if (name.Text() == "Bulk") shots.push_back({s->AiX, s->AiY});
    RecordingEffects::PlayWave(name);
  }
};

// A one-cell ship in the bottom-left corner that keeps the player's fleet afloat.
const Tship kKeepsAfloat(1, kHorizontal, 1, 10);

class GunnerTest : public ::testing::Test {
 protected:
  GameState s;
  GunnerEffects fx;

  void SetUp() override {
    fx.s = &s;
    s.EnemyMap = BoardWith({Tship(1, kHorizontal, 1, 1), kKeepsAfloat});
    s.OwnMap = BoardWith({Tship(4, kHorizontal, 5, 5), kKeepsAfloat});
  }
  void Tick() {
    fx.shots.clear();
    GunnerTick(s, fx);
  }
  void Mark(int column, int row, int code) { s.OwnMap->Cells[column][row] = code; }
  // Aims 25 pixels into the cell across and down, where a random aim of 29-pixel spacing can land.
  void AimInto(int column, int row) {
    const Point corner = CellCorner(kOwnBoardOrigin, column, row);
    s.AiX = corner.x + 25;
    s.AiY = corner.y + 25;
  }
};

TEST_F(GunnerTest, FirstRandomAimsFromStateZero) {
  Tick();
  EXPECT_EQ(s.AiX, 20);
  EXPECT_EQ(s.AiY, 250);
  s.ShotResult = ShotOutcome::Miss;
  Tick();
  EXPECT_EQ(s.AiX, 281);
  EXPECT_EQ(s.AiY, 308);
  EXPECT_EQ(s.OwnMap->Cells[9][2], kCellShot);
}

TEST_F(GunnerTest, RandomMissStopsTheTimerAndARandomHitKeepsIt) {
  Tick();
  EXPECT_EQ(s.ShotResult, ShotOutcome::Miss);
  EXPECT_FALSE(fx.gunnerRunning);
  EXPECT_FALSE(s.AiSearching);

  fx.gunnerRunning = true;
  s.OwnMap = BoardWith({Tship(2, kHorizontal, 9, 2), kKeepsAfloat});  // the second aim, (281, 308), hits it
  s.ShotResult = ShotOutcome::Miss;
  Tick();
  EXPECT_EQ(s.ShotResult, ShotOutcome::HitHorizontal);
  EXPECT_TRUE(fx.gunnerRunning);
  EXPECT_EQ(fx.shots.size(), 1u) << "a random shot is never followed up in the same tick";
}

TEST_F(GunnerTest, RandomAimRedrawsOverShotCellsOnly) {
  Mark(1, 1, kCellShot);  // first draw (20, 250)
  Mark(9, 2, kCellHit);   // second draw (281, 308)
  Mark(3, 3, kCellNearShip);
  Tick();
  ASSERT_EQ(fx.shots.size(), 1u);
  const Point p = fx.shots[0];
  const auto cell = CellAt(p.x, p.y, 20, 250);
  ASSERT_TRUE(cell);
  EXPECT_FALSE(*cell == (Cell{1, 1}) || *cell == (Cell{9, 2}));
}

// The gunner's own lookup of its random aim: scanning rows, then columns, the first cell whose
// bounds, both included, hold the point. It shares the edge between two cells with both.
std::optional<Cell> ScannedCell(int x, int y) {
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const int left = 20 + 30 * (j - 1);
      const int top = 250 + 30 * (i - 1);
      if (left <= x && x <= left + 30 && top <= y && y <= top + 30) return Cell{j, i};
    }
  }
  return std::nullopt;
}

// The random aim's eleven places on each axis and the column or row they fall in.
constexpr int kAimX[] = {20, 49, 78, 107, 136, 165, 194, 223, 252, 281, 310};
constexpr int kAimY[] = {250, 279, 308, 337, 366, 395, 424, 453, 482, 511, 540};
constexpr int kAimedLine[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(GunnerAim, ShotResolutionFindsTheCellTheScanFindsForEveryAim) {
  for (int i = 0; i < 11; ++i) {
    for (int j = 0; j < 11; ++j) {
      const int x = kAimX[i];
      const int y = kAimY[j];
      SCOPED_TRACE(PointText(x, y));
      const Cell expected{kAimedLine[i], kAimedLine[j]};
      EXPECT_EQ(ScannedCell(x, y), expected);
      EXPECT_EQ(CellAt(x, y, 20, 250), expected);
    }
  }
  // Off the lattice the two part: a point on the line between columns 1 and 2.
  EXPECT_EQ(ScannedCell(50, 300), (Cell{1, 2}));
  EXPECT_EQ(CellAt(50, 300, 20, 250), (Cell{2, 2}));
}

// With a single cell left to shoot, the random aim must find it and fire at it, whichever cell.
TEST_F(GunnerTest, RandomAimFindsTheOneCellLeftAnywhere) {
  s.OwnMap = BoardWith({});
  for (int column = 1; column <= 10; ++column) {
    for (int row = 1; row <= 10; ++row) {
      SCOPED_TRACE(PointText(column, row));
      for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) Mark(c, r, c == column && r == row ? kCellOpen : kCellShot);
      }
      s.ShotResult = ShotOutcome::Miss;
      Tick();
      ASSERT_EQ(fx.shots.size(), 1u);
      EXPECT_EQ(CellAt(fx.shots[0].x, fx.shots[0].y, 20, 250), (Cell{column, row}));
      EXPECT_EQ(s.ShotResult, ShotOutcome::Miss);
      EXPECT_EQ(s.OwnMap->Cells[column][row], kCellShot);
    }
  }
}

struct StepCase {
  const char* name;
  int axis;  // the axis the gunner remembers: it walks back along it
  ShotOutcome last;
  Point from;
  Point to;
};

TEST_F(GunnerTest, StepsTurnAtTheEdges) {
  const StepCase cases[] = {
      {"right in column 10 turns left", 0, ShotOutcome::HitHorizontal, {310, 400}, {280, 400}},
      {"right from column 9 enters column 10", 0, ShotOutcome::HitHorizontal, {281, 400}, {311, 400}},
      {"down in row 10 turns up", 0, ShotOutcome::HitVertical, {100, 540}, {100, 510}},
      {"down from row 9 enters row 10", 0, ShotOutcome::HitVertical, {100, 511}, {100, 541}},
      {"back from x 20 turns right", 1, ShotOutcome::Miss, {20, 400}, {50, 400}},
      {"back from x 49 turns right", 1, ShotOutcome::Miss, {49, 400}, {79, 400}},
      {"back from y 250 turns down", 2, ShotOutcome::Miss, {100, 250}, {100, 280}},
      {"back from y 279 turns down", 2, ShotOutcome::Miss, {100, 279}, {100, 309}},
      {"back leftward", 1, ShotOutcome::Miss, {200, 400}, {170, 400}},
      {"back whatever the last outcome", 1, ShotOutcome::HitVertical, {200, 400}, {170, 400}},
  };
  for (const auto& c : cases) {
    SetUp();
    s.OwnMap = BoardWith({Tship(1, kHorizontal, 10, 1), kKeepsAfloat});
    s.AiX = c.from.x;
    s.AiY = c.from.y;
    s.AiAxis = c.axis;
    s.ShotResult = c.last;
    Tick();
    ASSERT_FALSE(fx.shots.empty()) << c.name;
    EXPECT_EQ(fx.shots.front(), c.to) << c.name;
  }
}

TEST_F(GunnerTest, FollowsAHorizontalShipForwardThenBack) {
  // Ship at columns 5..8 of row 5; the first hit at column 6.
  AimInto(6, 5);
  FireAt(s, *s.OwnMap, s.AiX, s.AiY, 20, 250, fx);
  ASSERT_EQ(s.ShotResult, ShotOutcome::HitHorizontal);

  Tick();  // column 7: hit
  EXPECT_EQ(s.ShotResult, ShotOutcome::HitHorizontal);
  Tick();  // column 8: hit
  Tick();  // column 9: miss, turn passes with the axis remembered
  EXPECT_EQ(s.ShotResult, ShotOutcome::Miss);
  EXPECT_EQ(s.AiAxis, 1);
  EXPECT_FALSE(fx.gunnerRunning);

  fx.gunnerRunning = true;
  s.ShotResult = ShotOutcome::Miss;  // the player's miss hands the turn back
  Tick();                            // walks back over 8, 7, 6 (shot) and fires at 5
  ASSERT_EQ(fx.shots.size(), 1u) << "one tick changes the board at most once";
  EXPECT_EQ(CellAt(fx.shots[0].x, fx.shots[0].y, 20, 250), (Cell{5, 5}));
  EXPECT_EQ(s.ShotResult, ShotOutcome::Sunk);
  EXPECT_EQ(s.AiAxis, 0);
  EXPECT_TRUE(fx.gunnerRunning);
}

TEST_F(GunnerTest, ForwardStepOntoAShotCellStartsTheWalkBackWithoutPassingTheTurn) {
  AimInto(6, 5);
  Mark(7, 5, kCellHit);
  s.ShotResult = ShotOutcome::HitHorizontal;
  Tick();
  EXPECT_EQ(s.ShotResult, ShotOutcome::Repeated);
  EXPECT_EQ(s.AiAxis, 1);
  EXPECT_TRUE(fx.gunnerRunning);
}

TEST_F(GunnerTest, MissDuringAWalkBackKeepsTheTimerAndForgetsTheAxis) {
  s.OwnMap = BoardWith({Tship(1, kHorizontal, 10, 10), kKeepsAfloat});
  s.AiX = 200;
  s.AiY = 400;
  s.AiAxis = 1;
  Tick();
  EXPECT_EQ(s.ShotResult, ShotOutcome::Miss);
  EXPECT_EQ(s.AiAxis, 0);
  EXPECT_TRUE(fx.gunnerRunning);
}

TEST_F(GunnerTest, AWalkBackBetweenShotCellsAtTheEdgeEnds) {
  // The stale-state case: columns 1 and 2 of the row shot, the walk bounces between them.
  Mark(1, 5, kCellShot);
  Mark(2, 5, kCellShot);
  AimInto(1, 5);
  s.AiX = 49;  // the aim lattice's second place in column 1
  s.AiAxis = 1;
  Tick();
  EXPECT_TRUE(fx.shots.empty());
  EXPECT_EQ(s.AiAxis, 0);
  s.ShotResult = ShotOutcome::Repeated;
  Tick();
  EXPECT_EQ(fx.shots.size(), 1u) << "the next tick aims at random";
}

TEST_F(GunnerTest, SinkingTheLastShipEndsTheTickAndTheBattle) {
  s.OwnMap = BoardWith({Tship(2, kHorizontal, 5, 5)});
  AimInto(5, 5);
  s.BattleState = BattleStage::UnderWay;
  FireAt(s, *s.OwnMap, s.AiX, s.AiY, 20, 250, fx);
  Tick();
  EXPECT_EQ(s.ShotResult, ShotOutcome::Sunk);
  EXPECT_EQ(s.BattleState, BattleStage::Lost);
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

// The gunner alone against 10,000 fleets, each a layout of its own: how many shots it needs to sink
// one. The seeds are the game's: SeedA from 0 to 9999 builds the player's board, SeedB = SeedA + 1
// the other, and the aims go on from there.
TEST(GunnerStrength, MeanShotsToSinkAFleet) {
  constexpr int kFleets = 10000;
  GameState s;
  GunnerEffects fx;
  fx.s = &s;
  std::set<std::string> layouts;
  std::size_t total = 0;
  for (int seed = 0; seed < kFleets; ++seed) {
    s.SeedA = seed;
    s.SeedB = seed + 1;
    StartBattle(s);
    ResetGunner(s);
    std::string layout;
    for (int c = 1; c <= 10; ++c) {
      for (int r = 1; r <= 10; ++r) layout += s.OwnMap->Cells[c][r] >= 1 ? '#' : '.';
    }
    layouts.insert(layout);
    fx.shots.clear();
    fx.waves.clear();
    for (int ticks = 0; s.BattleState != BattleStage::Lost; ++ticks) {
      ASSERT_LT(ticks, 1000) << "seed " << seed;
      GunnerTick(s, fx);
    }
    total += fx.shots.size();
  }
  EXPECT_EQ(layouts.size(), static_cast<std::size_t>(kFleets));
  const double mean = static_cast<double>(total) / kFleets;
  RecordProperty("mean_shots_to_sink_a_fleet", std::to_string(mean));
  std::cout << "mean shots to sink a fleet: " << mean << "\n";
  EXPECT_GT(mean, 20.0);
  EXPECT_LT(mean, 100.0);
}

}  // namespace
