/*
 * Fires at small hand-made boards by pixel position and checks the outcome, the cells, the sounds,
 * the shots sent and the stage of the battle. Each shot goes through FireAt, which turns the point
 * into a cell, changes the board and then, unless the shot is a repeat, tests whether a fleet is
 * gone. RecordingEffects keeps what the shot asked of the outside, and as its lists grow from shot
 * to shot, some tests clear them between shots.
 */
#include "battle/Firing.h"

#include <gtest/gtest.h>

#include <limits>

#include "battle/BoardCreation.h"
#include "tests/battle/RecordingEffects.h"
#include "tests/support/Boards.h"
#include "tests/support/CellPoints.h"

namespace {

class FiringTest : public ::testing::Test {
 protected:
  GameState s;
  RecordingEffects fx;

  void SetUp() override {
    // A single one-cell ship, so one hit at (10, 10) loses the battle.
    s.OwnMap = BoardWith({Tship(1, kHorizontal, 10, 10)});
    // Seven ship cells in all: (1, 1) to (1, 4), the corner (10, 10), and (5, 5) with (6, 5).
    // Ships are numbered in this order, so the corner ship is Ships[2].
    s.EnemyMap = BoardWith({Tship(4, kVertical, 1, 1), Tship(1, kVertical, 10, 10), Tship(2, kHorizontal, 5, 5)});
  }

  void FireEnemy(int column, int row) {
    // Goes through the centre of the cell in pixels, so the mapping from point to cell is
    // exercised by every shot.
    const Point p = CellCentre(kEnemyBoardOrigin, column, row);
    FireAt(s, *s.EnemyMap, p.x, p.y, kEnemyBoardOrigin.x, kEnemyBoardOrigin.y, fx);
  }
};

// Cells are 30 pixels wide and a point on a line belongs to the cell after it. With the origin at
// 20, x = 49 is still column 1, x = 50 gives column 2, and x = 320 is past column 10.
TEST(CellMapping, PointsFallInTheCellRightOfOrBelowALine) {
  constexpr int kMostNegative = std::numeric_limits<int>::min();
  constexpr int kMostPositive = std::numeric_limits<int>::max();
  struct {
    Point origin;
    Point p;
    std::optional<Cell> cell;
  } cases[] = {
      {kOwnBoardOrigin, {20, 250}, Cell{1, 1}},
      {kOwnBoardOrigin, {49, 279}, Cell{1, 1}},
      {kOwnBoardOrigin, {50, 250}, Cell{2, 1}},
      {kOwnBoardOrigin, {319, 549}, Cell{10, 10}},
      {kOwnBoardOrigin, {320, 300}, std::nullopt},
      {kOwnBoardOrigin, {19, 300}, std::nullopt},
      {kOwnBoardOrigin, {100, 550}, std::nullopt},
      {kOwnBoardOrigin, {100, 249}, std::nullopt},
      {kEnemyBoardOrigin, {420, 250}, Cell{1, 1}},
      {kEnemyBoardOrigin, {450, 280}, Cell{2, 2}},
      {kEnemyBoardOrigin, {719, 549}, Cell{10, 10}},
      {kEnemyBoardOrigin, {720, 400}, std::nullopt},
      {kEnemyBoardOrigin, {-100000, 300}, std::nullopt},
      {kEnemyBoardOrigin, {2000000000, 2000000000}, std::nullopt},
      // The far ends of int map to no cell without overflowing on the way.
      {kEnemyBoardOrigin, {kMostNegative, 300}, std::nullopt},
      {kOwnBoardOrigin, {300, kMostNegative}, std::nullopt},
      {Point{kMostNegative, kMostNegative}, {kMostPositive, kMostPositive}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CellAt(c.p.x, c.p.y, c.origin.x, c.origin.y), c.cell) << c.p.x << "," << c.p.y;
  }
}

TEST_F(FiringTest, MissOnOpenWaterAndOnTheRingAlike) {
  // The first cell is open water, the second lies beside the four-cell ship; the player must not
  // be able to tell them apart.
  for (auto [column, row] : {std::pair{8, 1}, std::pair{2, 1}}) {
    const int before = s.EnemyMap->Cells[column][row];
    ASSERT_TRUE(before == kCellOpen || before == kCellNearShip);
    fx.waves.clear();
    FireEnemy(column, row);
    EXPECT_EQ(s.ShotResult, ShotOutcome::Miss);
    EXPECT_EQ(s.EnemyMap->Cells[column][row], kCellShot);
    EXPECT_EQ(fx.waves, std::vector<std::string>{"Bulk"});
    EXPECT_EQ(s.BattleState, BattleStage::UnderWay);
  }
}

TEST_F(FiringTest, SecondShotAtACellChangesNothing) {
  FireEnemy(1, 1);
  const Tmap after = *s.EnemyMap;
  const BattleStage state = s.BattleState;
  fx.waves.clear();
  // The first shot left the stage at UnderWay, so it is put back: had the repeat run the end test,
  // the stage would have changed again.
  s.BattleState = BattleStage::Started;
  FireEnemy(1, 1);
  EXPECT_EQ(s.ShotResult, ShotOutcome::Repeated);
  EXPECT_EQ(*s.EnemyMap, after);
  EXPECT_TRUE(fx.waves.empty());
  EXPECT_EQ(s.BattleState, BattleStage::Started) << "the end-of-battle test must not run";
  EXPECT_EQ(state, BattleStage::UnderWay);
}

TEST_F(FiringTest, OneCellShipSinksAtOnceWithItsRingInsideTheGrid) {
  FireEnemy(10, 10);
  EXPECT_EQ(s.ShotResult, ShotOutcome::Sunk);
  EXPECT_EQ(fx.waves, (std::vector<std::string>{"Bulk", "Boom"}));
  EXPECT_EQ(s.EnemyMap->Cells[10][10], kCellHit);
  // Only three neighbours of the corner cell are on the board; the other five would need column or
  // row 11.
  for (auto [c, r] : {std::pair{9, 9}, std::pair{9, 10}, std::pair{10, 9}})
    EXPECT_EQ(s.EnemyMap->Cells[c][r], kCellShot);
  EXPECT_EQ(s.EnemyMap->Ships[2].Hits, 1);
  // A shot into the ring of a sunk ship is a repeat.
  FireEnemy(9, 9);
  EXPECT_EQ(s.ShotResult, ShotOutcome::Repeated);
}

TEST_F(FiringTest, FourCellVerticalShipGivesTwoTwoTwoThenSunk) {
  std::vector<ShotOutcome> results;
  for (int row = 1; row <= 4; ++row) {
    FireEnemy(1, row);
    results.push_back(s.ShotResult);
  }
  using enum ShotOutcome;
  // The sinking shot reports Sunk in place of the direction, which is only given while the ship is
  // still afloat.
  EXPECT_EQ(results, (std::vector{HitVertical, HitVertical, HitVertical, Sunk}));
  // Ring at the left and top edge: margin cells are not part of the board; row 5 and column 2 are marked.
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(s.EnemyMap->Cells[2][row], kCellShot) << row;
  EXPECT_EQ(s.EnemyMap->Cells[1][5], kCellShot);
  // Two columns from the ship, so outside its ring and left as it was.
  EXPECT_EQ(s.EnemyMap->Cells[3][1], kCellOpen);
}

TEST_F(FiringTest, HorizontalHitGivesOne) {
  FireEnemy(6, 5);
  EXPECT_EQ(s.ShotResult, ShotOutcome::HitHorizontal);
  EXPECT_EQ(s.EnemyMap->Cells[6][5], kCellHit);
}

TEST_F(FiringTest, LastEnemyCellWinsAndStopsEverything) {
  // Six of the seven ship cells, leaving only (6, 5) for the winning shot.
  for (auto [c, r] : {std::pair{1, 1}, {1, 2}, {1, 3}, {1, 4}, {10, 10}, {5, 5}}) FireEnemy(c, r);
  EXPECT_NE(s.BattleState, BattleStage::Won);
  // Set by hand just before the last shot, so that the check below shows the win clearing it.
  s.WaitTurn = true;
  FireEnemy(6, 5);
  EXPECT_EQ(s.ShotResult, ShotOutcome::Sunk);
  EXPECT_EQ(s.BattleState, BattleStage::Won);
  EXPECT_FALSE(s.WaitTurn);
  EXPECT_FALSE(fx.gunnerRunning);
}

TEST_F(FiringTest, LastOwnCellLoses) {
  // The point is in cell (10, 10) of the own board: (310 - 20) / 30 and (540 - 250) / 30 both
  // round down to 9, and cells count from 1.
  FireAt(s, *s.OwnMap, 310, 540, 20, 250, fx);
  EXPECT_EQ(s.BattleState, BattleStage::Lost);
  EXPECT_FALSE(fx.gunnerRunning);
}

TEST_F(FiringTest, OwnFleetIsExaminedFirstWhenBothAreGone) {
  FireAt(s, *s.OwnMap, 310, 540, 20, 250, fx);
  // With the own ship already sunk, an empty enemy board leaves both fleets gone. The shot at open
  // water is there only to run the end test again, and Lost must win over Won.
  s.EnemyMap = BoardWith({});
  FireEnemy(3, 3);
  EXPECT_EQ(s.BattleState, BattleStage::Lost);
}

TEST_F(FiringTest, PointInNoCellIsAMissThatStillRunsTheEndTest) {
  s.BattleState = BattleStage::Started;
  // The board spans x from 420 to 719, so 720 is the first point to its right.
  FireAt(s, *s.EnemyMap, 720, 400, 420, 250, fx);
  EXPECT_EQ(s.ShotResult, ShotOutcome::Miss);
  EXPECT_TRUE(fx.waves.empty());
  EXPECT_EQ(s.BattleState, BattleStage::UnderWay);
}

TEST_F(FiringTest, NetworkShotIsSentAsCalledBeforeItIsResolved) {
  s.NetGame = true;
  FireAt(s, *s.EnemyMap, 450, 300, 420, 250, fx);
  FireAt(s, *s.EnemyMap, 450, 300, 420, 250, fx);
  // The points go out in pixels exactly as given, not as cells, and the second is sent although it
  // turns out to be a repeat.
  EXPECT_EQ(fx.shotsSent, (std::vector<Point>{{450, 300}, {450, 300}}));
  EXPECT_EQ(s.ShotResult, ShotOutcome::Repeated);
}

TEST_F(FiringTest, PeerShotsAreNeverSentBackAndAlwaysClearTheMark) {
  s.NetGame = true;
  // A miss, a repeat and the shot that sinks the last ship: the mark must be cleared on each of
  // these ways through FireAt. It is set anew every time because the shot before has cleared it.
  for (Point p : {Point{50, 300}, Point{50, 300}, Point{310, 540}}) {
    s.RemoteShot = true;
    FireAt(s, *s.OwnMap, p.x, p.y, 20, 250, fx);
    EXPECT_FALSE(s.RemoteShot);
  }
  EXPECT_TRUE(fx.shotsSent.empty());
  EXPECT_EQ(s.BattleState, BattleStage::Lost);
}

TEST_F(FiringTest, NothingIsSentOutsideANetworkGame) {
  FireEnemy(1, 1);
  EXPECT_TRUE(fx.shotsSent.empty());
}

TEST(FiringSound, AFailedSoundAbandonsTheShotButClearsThePeerMark) {
  struct FailingEffects : RecordingEffects {
    // Throws on any sound, standing for a wave missing from the list.
    void PlayWave(SoundName name) override { throw std::runtime_error("Wave '" + std::string(name) + "' not found"); }
  } fx;
  GameState s;
  s.SeedA = 3;
  s.SeedB = 4;
  StartBattle(s);
  s.RemoteShot = true;
  // A first shot at a cell plays a sound whether it hits or misses, so it does not matter what
  // this cell holds. The mark must go even when the exception leaves FireAt, or the next shot of
  // this copy would be taken for the peer's and not sent.
  EXPECT_THROW(FireAt(s, *s.OwnMap, 100, 300, 20, 250, fx), std::runtime_error);
  EXPECT_FALSE(s.RemoteShot);
}

}  // namespace
