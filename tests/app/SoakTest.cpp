/*
 * Plays whole battles through the form, alternating random player shots with direct calls of the
 * computer's timer handler, and checks both boards after every shot. Each battle starts from the
 * menu and returns to it, so state left behind by one would surface in the next.
 */
#include <gtest/gtest.h>

#include <random>

#include "battle/Firing.h"
#include "tests/app/FormFixture.h"
#include "tests/support/Boards.h"
#include "tests/support/CellPoints.h"

namespace {

class Soak : public FormFixture {
 protected:
  // The fixed seed repeats the same sequence of picks on every run.
  std::mt19937 pick{12345};

  void ExpectInvariants() {
    ASSERT_EQ(s().ShipPhase, s().WreckPhase);
    ExpectBoardConsistent(*s().OwnMap);
    ExpectBoardConsistent(*s().EnemyMap);
  }

  // The player's release over a random cell not yet shot.
  void PlayerShot() {
    std::vector<Cell> open;
    for (int c = 1; c <= 10; ++c)
      for (int r = 1; r <= 10; ++r)
        if (s().EnemyMap->Cells[c][r] >= kCellNearShip) open.push_back({c, r});
    ASSERT_FALSE(open.empty());
    const Cell cell = open[pick() % open.size()];
    // Off the cell's left and top lines: on the board's outer edge the shot area leaves them out.
    const Point corner = CellCorner(kEnemyBoardOrigin, cell.column, cell.row);
    // The offsets run from 1 to 29.
    app.SetCursorPos(corner.x + 1 + static_cast<int>(pick() % 29), corner.y + 1 + static_cast<int>(pick() % 29));
    form.DXDraw1MouseUp();
  }
};

TEST_F(Soak, TenThousandBattlesAgainstTheComputerKeepEveryInvariant) {
  constexpr int kBattles = 10000;
  int computerWins = 0;
  for (int battle = 0; battle < kBattles; ++battle) {
    Click(550, 270);
    ASSERT_FALSE(s().InMenu);
    ASSERT_EQ(s().MapsBuilt, 0);
    int turns = 0;
    while (!s().BattleOver()) {
      // Shots of both sides count, so the thousandth turn fails.
      ASSERT_LT(++turns, 1000) << "battle " << battle << " does not end";
      if (form.VistrXY.Enabled) {
        form.VistrXYTimer();
      } else {
        PlayerShot();
      }
      ExpectInvariants();
      // A fatal assertion inside a helper returns only from that helper, so the loop has to stop
      // itself.
      if (HasFatalFailure()) return;
    }
    EXPECT_FALSE(form.VistrXY.Enabled);
    EXPECT_FALSE(s().WaitTurn);
    computerWins += s().BattleState == BattleStage::Lost;
    if (battle % 50 == 0) Frame();
    Click(380, 415);
    ASSERT_TRUE(s().InMenu);
  }
  EXPECT_TRUE(reports.empty());
  RecordProperty("computer_wins", computerWins);
}

}  // namespace
