#pragma once
// Two started game windows in one process, one hosting and one joining it over loopback, with
// the reports of both recorded: the fixture of the network tests.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "battle/BoardCreation.h"
#include "tests/support/CellPoints.h"
#include "tests/support/Clicks.h"

// Records every error report in `reports`, and answers the join prompt with the loopback address.
inline void RecordReportsAndJoinLoopback(TApplication& app, std::vector<std::string>& reports) {
  app.OnReport = [&reports](const std::string& message) { reports.push_back(message); };
  app.OnQuery = [](const std::string&, const std::string&, std::string& value) {
    value = "127.0.0.1";
    return true;
  };
}

// Two copies of the game in one process, talking over loopback: one hosts, one joins.
class TwoCopies : public ::testing::Test {
 protected:
  TApplication app;
  TForm1 host{app};
  TForm1 joiner{app};
  std::vector<std::string> reports;

  void SetUp() override {
    RecordReportsAndJoinLoopback(app, reports);
    for (TForm1* form : {&host, &joiner}) form->DXDraw1Initializing();
    host.ServerSocket1.Port = 0;  // a free port picked by the system
  }

  // Runs the loop until done holds; false when it did not within the time given.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds within = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      app.ProcessMessages();
    }
    return true;
  }
  void Pump(int passes = 50) {
    for (int i = 0; i < passes; ++i) app.ProcessMessages();
  }

  void Click(TForm1& form, int x, int y) { ClickOn(app, form, x, y); }

  void Connect() {
    Click(host, 200, 80);  // "KnCNG"
    ASSERT_TRUE(host.ServerSocket1.Active());
    ASSERT_TRUE(host.State.NetGame);
    joiner.ClientSocket1.Port = host.ServerSocket1.LocalPort();
    Click(joiner, 200, 180);  // "KnJNG", the prompt answers 127.0.0.1
    ASSERT_TRUE(joiner.ClientSocket1.Active());
    ASSERT_TRUE(PumpUntil([&] { return host.State.Connected && joiner.State.Connected; }));
    ASSERT_TRUE(joiner.State.NetGame);
  }

  void StartNetworkBattle() {
    Connect();
    Click(host, 550, 270);  // "KnN"
    ASSERT_FALSE(host.State.InMenu);
    ASSERT_TRUE(PumpUntil([&] { return !joiner.State.InMenu; }));
  }

  // Fires from a copy at the right-hand board's cell, and lets the peer take it.
  void Fire(TForm1& from, int x, int y) {
    app.SetCursorPos(x, y);
    from.DXDraw1MouseUp();
    Pump();
  }

  // Both copies at the result table: the host sinks the joiner's last ship.
  void FinishBattle() {
    // Leave one intact cell on the joiner's fleet, mirrored on the host's view of it.
    for (TForm1* form : {&host, &joiner}) {
      Tmap& board = form == &host ? *form->State.EnemyMap : *form->State.OwnMap;
      bool kept = false;
      for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
          if (board.Cells[c][r] >= 1) {
            if (!kept && board.Ships[board.Cells[c][r]].Size == 1) {
              kept = true;
              continue;
            }
            board.Ships[board.Cells[c][r]].Hits += 1;
            board.Cells[c][r] = kCellHit;
          }
      ASSERT_TRUE(kept);
    }
    const Point last = CellWhere(host, true);
    Fire(host, last.x, last.y);
  }

  // New game on this copy is a battle against the computer: a coin decides who fires first, and
  // the computer fires back after the player's miss.
  void ExpectNewGameAgainstTheComputer(TForm1& form) {
    ASSERT_TRUE(form.State.InMenu);
    EXPECT_FALSE(form.State.NetGame);
    Click(form, 550, 270);  // "KnN"
    ASSERT_FALSE(form.State.InMenu) << "no battle started";
    EXPECT_EQ(form.VistrXY.Enabled, form.State.WaitTurn) << "the coin gave the first shot to one side";
    if (!form.VistrXY.Enabled) {
      // Released without pumping: the gunner's own ticks must not end its turn before the check.
      const Point water = CellWhere(form, false);
      app.SetCursorPos(water.x, water.y);
      form.DXDraw1MouseUp();
    }
    EXPECT_TRUE(form.VistrXY.Enabled) << "the computer's gunner takes its turn";
  }

  // A cell of the right board that holds the given kind of code on the firing copy.
  Point CellWhere(TForm1& form, bool ship) {
    for (int c = 1; c <= 10; ++c)
      for (int r = 1; r <= 10; ++r)
        if ((form.State.EnemyMap->Cells[c][r] >= 1) == ship && form.State.EnemyMap->Cells[c][r] >= kCellNearShip)
          return CellCentre(kEnemyBoardOrigin, c, r);
    return {};
  }
};
