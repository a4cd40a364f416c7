#include <gtest/gtest.h>

#include <random>

#include "battle/Firing.h"
#include "opponents/ComputerGunner.h"
#include "tests/app/FormFixture.h"

namespace {

// Cell codes agree with the ships: intact cells hold their ship's number, hit cells lie on a ship,
// and each ship's hits are its cells marked hit.
void ExpectBoardConsistent(const Tmap& map) {
  for (int k = 1; k <= 10; ++k) {
    const Tship& ship = map.Ships[k];
    int hits = 0;
    ForEachBoxCell(ship, [&](int c, int r, bool own) {
      const int code = map.Cells[c][r];
      if (own) {
        ASSERT_TRUE(code == k || code == kCellHit) << "ship " << k << " cell " << c << "/" << r;
        hits += code == kCellHit;
      } else if (c >= 1 && r >= 1) {
        ASSERT_LE(code, 0) << "ship " << k << " touches another at " << c << "/" << r;
        if (ship.Hits == ship.Size) {
          ASSERT_EQ(code, kCellShot) << "ring of sunk ship " << k;
        }
      }
    });
    ASSERT_EQ(hits, ship.Hits) << "ship " << k;
  }
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) {
      const int code = map.Cells[c][r];
      if (code >= 1) {
        ASSERT_TRUE(code <= 10 && map.Ships[code].Occupies(c, r)) << c << "/" << r;
      }
    }
  }
}

class Soak : public FormFixture {
 protected:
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
    app.SetCursorPos(420 + 30 * (cell.column - 1) + 1 + static_cast<int>(pick() % 29),
                     250 + 30 * (cell.row - 1) + 1 + static_cast<int>(pick() % 29));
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
      ASSERT_LT(++turns, 1000) << "battle " << battle << " does not end";
      if (form.VistrXY.Enabled) {
        form.VistrXYTimer();
      } else {
        PlayerShot();
      }
      ExpectInvariants();
      if (HasFatalFailure()) return;
    }
    EXPECT_FALSE(form.VistrXY.Enabled);
    EXPECT_FALSE(s().WaitTurn);
    computerWins += s().BattleState == kBattleLost;
    if (battle % 50 == 0) Frame();
    Click(380, 415);
    ASSERT_TRUE(s().InMenu);
  }
  EXPECT_TRUE(reports.empty());
  RecordProperty("computer_wins", computerWins);
}

// The gunner alone against fresh fleets: how many shots it needs to sink one.
TEST(GunnerStrength, MeanShotsToSinkAFleet) {
  struct Effects : BattleEffects {
    bool running = true;
    int shots = 0;
    void PlayWave(const std::string& name) override { shots += name == "Bulk"; }
    void StopGunner() override { running = false; }
    void SendToPeer(const std::string&) override {}
  } fx;
  GameState s;
  constexpr int kFleets = 10000;
  long total = 0;
  for (int i = 0; i < kFleets; ++i) {
    s.SeedA = i % 1000;
    s.SeedB = s.SeedA + 1;
    StartBattle(s);
    ResetGunner(s);
    fx.shots = 0;
    for (int ticks = 0; s.BattleState != kBattleLost; ++ticks) {
      ASSERT_LT(ticks, 1000);
      GunnerTick(s, fx);
    }
    total += fx.shots;
  }
  const double mean = static_cast<double>(total) / kFleets;
  RecordProperty("mean_shots_to_sink_a_fleet", std::to_string(mean));
  std::cout << "mean shots to sink a fleet: " << mean << "\n";
  EXPECT_GT(mean, 20.0);
  EXPECT_LT(mean, 100.0);
}

}  // namespace
