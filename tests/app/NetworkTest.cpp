#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/Form1.h"
#include "battle/BoardCreation.h"
#include "battle/Firing.h"
#include "platform/net/SocketConnection.h"
#include "tests/app/TwoCopies.h"
#include "tests/support/CellPoints.h"

namespace {

using namespace std::chrono_literals;

TEST_F(TwoCopies, HostingJoiningAndTheCrossedFleets) {
  Connect();
  EXPECT_FALSE(host.ClientSocket1.Active());
  Click(host, 550, 270);
  ASSERT_TRUE(PumpUntil([&] { return !joiner.State.InMenu; }));
  EXPECT_EQ(joiner.State.SeedB, host.State.SeedA);
  EXPECT_EQ(joiner.State.SeedA, host.State.SeedA + 1);
  EXPECT_EQ(*joiner.State.OwnMap, *host.State.EnemyMap);
  EXPECT_EQ(*joiner.State.EnemyMap, *host.State.OwnMap);
  EXPECT_TRUE(joiner.State.ClientInGame);
  EXPECT_TRUE(joiner.State.WaitTurn);
  EXPECT_FALSE(host.State.WaitTurn) << "the host fires first";
  EXPECT_FALSE(host.VistrXY.Enabled || joiner.VistrXY.Enabled) << "no coin, no gunner";
  EXPECT_TRUE(reports.empty());
}

TEST_F(TwoCopies, AShotLandsOnTheSameCellAndAMissPassesTheTurn) {
  StartNetworkBattle();
  const bool hostHitsAt22 = host.State.EnemyMap->Cells[2][2] >= 1;
  Fire(host, 450, 300);
  EXPECT_EQ(joiner.State.OwnMap->Cells[2][2], host.State.EnemyMap->Cells[2][2]);
  EXPECT_EQ(joiner.State.OwnMap->Cells[2][2], hostHitsAt22 ? kCellHit : kCellShot);
  EXPECT_EQ(*joiner.State.OwnMap, *host.State.EnemyMap);

  const Point water = CellWhere(host, false);
  Fire(host, water.x, water.y);
  EXPECT_TRUE(host.State.WaitTurn);
  EXPECT_FALSE(joiner.State.WaitTurn) << "\"*strelai\" gave the joiner the turn";
  const Tmap before = *joiner.State.EnemyMap;
  Fire(host, 600, 400);
  EXPECT_EQ(*joiner.State.OwnMap, *host.State.EnemyMap) << "a waiting host fires nothing";

  const Point target = CellWhere(joiner, false);
  Fire(joiner, target.x, target.y);
  EXPECT_EQ(*host.State.OwnMap, *joiner.State.EnemyMap);
  EXPECT_NE(*joiner.State.EnemyMap, before);
  EXPECT_FALSE(host.State.WaitTurn);
  EXPECT_TRUE(reports.empty());
}

TEST_F(TwoCopies, ShotThatSinksTheLastShipEndsTheBattleOnBoth) {
  StartNetworkBattle();
  FinishBattle();
  EXPECT_EQ(host.State.BattleState, BattleStage::Won);
  EXPECT_EQ(joiner.State.BattleState, BattleStage::Lost);
  EXPECT_FALSE(joiner.State.RemoteShot);
  EXPECT_FALSE(joiner.State.WaitTurn);

  // The first "KnOK" takes both copies back to the menu.
  Click(joiner, 380, 415);
  Pump();
  EXPECT_TRUE(joiner.State.InMenu);
  EXPECT_TRUE(host.State.InMenu);
  EXPECT_FALSE(joiner.State.ClientInGame);
}

TEST_F(TwoCopies, LeavingFromEitherSideTakesBothToTheMenuAndTheNextBattleStarts) {
  for (TForm1* leaver : {&host, &joiner}) {
    if (leaver == &host) {
      StartNetworkBattle();
    } else {
      Click(host, 550, 270);
      ASSERT_TRUE(PumpUntil([&] { return !joiner.State.InMenu; }));
    }
    Click(*leaver, 170, 175);  // "KnMenu"
    ASSERT_TRUE(PumpUntil([&] { return host.State.InMenu && joiner.State.InMenu; }));
    EXPECT_FALSE(joiner.State.ClientInGame);
    EXPECT_FALSE(host.State.WaitTurn || joiner.State.WaitTurn);
    EXPECT_TRUE(host.State.Connected && joiner.State.Connected);
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(TwoCopies, LeaveRaceLeavesNoStrayShotForTheNextBattle) {
  StartNetworkBattle();
  // The joiner has the turn; it misses, and the host leaves before it has read the shot.
  Fire(host, CellWhere(host, false).x, CellWhere(host, false).y);
  ASSERT_FALSE(joiner.State.WaitTurn);
  const Point water = CellWhere(joiner, false);
  app.SetCursorPos(water.x, water.y);
  joiner.DXDraw1MouseUp();  // sends the shot and "*strelai"
  app.SetCursorPos(170, 175);
  host.DXDraw1MouseUp();  // "disconnect" crosses them
  ASSERT_TRUE(host.State.InMenu);
  const Tmap finished = *host.State.OwnMap;
  Pump();
  ASSERT_TRUE(joiner.State.InMenu);
  EXPECT_EQ(*host.State.OwnMap, finished) << "the stray shot did not land on a finished battle";

  Click(host, 550, 270);
  ASSERT_TRUE(PumpUntil([&] { return !joiner.State.InMenu; })) << "the joiner took the next seed";
  EXPECT_EQ(*joiner.State.OwnMap, *host.State.EnemyMap);
  EXPECT_TRUE(reports.empty());
}

// How the peer's connection ends: closed, reset, or shut down for sending only.
enum class Departure { Close, Reset, HalfClose };
enum class Moment { InTheMenu, InABattle, AtTheResultTable };

void Depart(TCustomWinSocket& connection, Departure how) {
  const int fd = connection.SocketHandle();
  if (how == Departure::HalfClose) {
    ::shutdown(fd, SHUT_WR);
    return;
  }
  if (how == Departure::Reset) {
    const linger abort{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
  }
  connection.Close();
}

struct DepartureCase {
  Departure how;
  Moment when;
  bool hostLeaves;  // the joiner sees the host go, or the host sees the joiner go
};

std::string Name(const DepartureCase& c) {
  const char* how[] = {"Closed", "Reset", "HalfClosed"};
  const char* when[] = {"InTheMenu", "InABattle", "AtTheResultTable"};
  return std::string(c.hostLeaves ? "Host" : "Joiner") + how[static_cast<int>(c.how)] + when[static_cast<int>(c.when)];
}

void PrintTo(const DepartureCase& c, std::ostream* out) { *out << Name(c); }

class PeerGone : public TwoCopies, public ::testing::WithParamInterface<DepartureCase> {};

TEST_P(PeerGone, TheOtherCopyIsBackInItsMenuAsBeforeThePeerCame) {
  const DepartureCase c = GetParam();
  Connect();
  if (c.when != Moment::InTheMenu) {
    Click(host, 550, 270);
    ASSERT_TRUE(PumpUntil([&] { return !joiner.State.InMenu; }));
  }
  if (c.when == Moment::AtTheResultTable) {
    FinishBattle();
    ASSERT_TRUE(host.State.BattleOver() && joiner.State.BattleOver());
  }
  TForm1& stays = c.hostLeaves ? joiner : host;
  TForm1& leaves = c.hostLeaves ? host : joiner;
  Depart(c.hostLeaves ? *host.ServerSocket1.Connections(0) : joiner.ClientSocket1.Socket(), c.how);
  ASSERT_TRUE(PumpUntil([&] { return !stays.State.Connected && !leaves.State.Connected; }));
  Pump();

  EXPECT_TRUE(stays.State.InMenu);
  EXPECT_FALSE(stays.State.WaitTurn);
  EXPECT_FALSE(stays.State.ClientInGame);
  // A reset is reported as the socket reports it; a close says nothing.
  const std::vector<std::string> expected = c.how == Departure::Reset
                                                ? std::vector<std::string>{"Asynchronous socket error 104"}
                                                : std::vector<std::string>{};
  EXPECT_EQ(reports, expected);

  if (c.hostLeaves) {
    EXPECT_FALSE(joiner.ClientSocket1.Active()) << "Host and Join are offered again";
    ExpectNewGameAgainstTheComputer(joiner);
    return;
  }
  // The host still listens; New game waits for a client, and the next one to come plays.
  EXPECT_TRUE(host.ServerSocket1.Active());
  EXPECT_TRUE(host.State.NetGame);
  Click(host, 550, 270);
  EXPECT_TRUE(host.State.InMenu) << "New game with nobody connected";
  ASSERT_FALSE(joiner.ClientSocket1.Active());
  Click(joiner, 200, 180);
  ASSERT_TRUE(PumpUntil([&] { return host.State.Connected && joiner.State.Connected; }));
  Click(host, 550, 270);
  ASSERT_TRUE(PumpUntil([&] { return !joiner.State.InMenu; }));
  EXPECT_EQ(*joiner.State.OwnMap, *host.State.EnemyMap);
  Fire(host, 450, 300);
  EXPECT_EQ(*joiner.State.OwnMap, *host.State.EnemyMap) << "the new client takes the host's shots";
}

std::vector<DepartureCase> AllDepartures() {
  std::vector<DepartureCase> cases;
  for (bool hostLeaves : {false, true})
    for (Departure how : {Departure::Close, Departure::Reset, Departure::HalfClose})
      for (Moment when : {Moment::InTheMenu, Moment::InABattle, Moment::AtTheResultTable})
        cases.push_back({how, when, hostLeaves});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Departures, PeerGone, ::testing::ValuesIn(AllDepartures()),
                         [](const auto& info) { return Name(info.param); });

struct FailedJoin {
  const char* name;
  const char* address;
  const char* report;  // how the report begins
};

void PrintTo(const FailedJoin& join, std::ostream* out) { *out << join.name; }

class JoinFails : public TwoCopies, public ::testing::WithParamInterface<FailedJoin> {};

TEST_P(JoinFails, NewGameIsAgainstTheComputerAgain) {
  host.ServerSocket1.SetActive(true);
  joiner.ClientSocket1.Port = host.ServerSocket1.LocalPort();
  host.ServerSocket1.SetActive(false);
  app.OnQuery = [](const std::string&, const std::string&, std::string& value) {
    value = GetParam().address;
    return true;
  };
  Click(joiner, 200, 180);
  ASSERT_TRUE(PumpUntil([&] { return !reports.empty(); }));
  EXPECT_EQ(reports[0].rfind(GetParam().report, 0), 0u) << reports[0];
  EXPECT_FALSE(joiner.ClientSocket1.Active()) << "Host and Join are offered again";
  EXPECT_FALSE(joiner.State.Connected);
  ExpectNewGameAgainstTheComputer(joiner);
}

INSTANTIATE_TEST_SUITE_P(Joins, JoinFails,
                         ::testing::Values(FailedJoin{"Refused", "127.0.0.1", "Asynchronous socket error 111"},
                                           FailedJoin{"Unresolvable", "no such host!", "Windows socket error: "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoCopies, HostingThatCannotOpenItsPortLeavesNewGameAgainstTheComputer) {
  host.ServerSocket1.SetActive(true);
  joiner.ServerSocket1.Port = host.ServerSocket1.LocalPort();
  app.Guard([&] { Click(joiner, 200, 80); });  // "KnCNG" on a port in use
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "Windows socket error: Address already in use (98), on API 'bind'");
  EXPECT_FALSE(joiner.ServerSocket1.Active());
  ExpectNewGameAgainstTheComputer(joiner);
}

// A peer that is not a copy of the game: raw bytes to the host.
class StrangePeer : public TwoCopies {
 protected:
  TClientSocket peer{app};
  void SetUp() override {
    TwoCopies::SetUp();
    Connect();
    Click(host, 550, 270);
    ASSERT_TRUE(PumpUntil([&] { return !joiner.State.InMenu; }));
    host.State.WaitTurn = true;  // the peer's turn, as after the host's miss: its shots may land
  }
  void Send(const std::string& bytes) {
    joiner.ClientSocket1.Socket().SendText(bytes);
    Pump();
  }
};

TEST_F(StrangePeer, WhatFitsNoMessageIsReportedAndTheGameGoesOn) {
  const Tmap before = *host.State.OwnMap;
  Send("Disconnect");
  Send("450");
  Send("*strelai");
  ASSERT_GE(reports.size(), 1u);
  EXPECT_EQ(reports[0], "'Disconnect' is not a valid integer value");
  EXPECT_EQ(*host.State.OwnMap, before);
  EXPECT_FALSE(host.State.WaitTurn) << "the turn pass still arrived";
  host.State.WaitTurn = true;  // the host fired and missed
  Send("450/300");
  EXPECT_NE(*host.State.OwnMap, before) << "a real shot still lands";
  EXPECT_FALSE(host.State.InMenu);
}

TEST_F(StrangePeer, ShotsAnywhereNeverWriteOutsideTheBoard) {
  const Tmap before = *host.State.OwnMap;
  for (const char* shot : {"999/999", "000/000", "420/250", "399/249", "0/0", "2147483647/2147483647"}) {
    Send(shot);
  }
  EXPECT_FALSE(host.State.InMenu);
  // Only "420/250" lands: on cell (1, 1), and, if it sank a ship there, on the ring around it.
  const int landed = host.State.OwnMap->Cells[1][1];
  EXPECT_EQ(landed, before.Cells[1][1] >= 1 ? kCellHit : kCellShot);
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) {
      if ((c == 1 && r == 1) || host.State.OwnMap->Cells[c][r] == before.Cells[c][r]) continue;
      EXPECT_TRUE(c <= 2 && r <= 2 && host.State.OwnMap->Cells[c][r] == kCellShot) << c << "/" << r;
    }
  }
}

TEST_F(StrangePeer, ASecondConnectionIsClosedAndTheFirstKeepsPlaying) {
  peer.Port = host.ServerSocket1.LocalPort();
  peer.Host = "127.0.0.1";
  peer.SetActive(true);
  ASSERT_TRUE(PumpUntil([&] { return !peer.Active(); }));
  EXPECT_EQ(host.ServerSocket1.ActiveConnections(), 1);
  Send("450/300");
  EXPECT_LE(host.State.OwnMap->Cells[2][2], kCellHit) << "the first connection still plays";
}

// The game joins a host that a script plays: a listening socket that writes what the test gives
// it, one byte per write, and keeps what the game sends back.
class ScriptedHost : public ::testing::Test {
 protected:
  TApplication app;
  TForm1 joiner{app};
  TServerSocket script{app};
  std::string heard;
  std::vector<std::string> reports;

  void SetUp() override {
    RecordReportsAndJoinLoopback(app, reports);
    joiner.DXDraw1Initializing();
    script.Port = 0;
    script.OnClientRead = [this](TCustomWinSocket& connection) { heard += connection.ReceiveText(); };
    script.SetActive(true);
    joiner.ClientSocket1.Port = script.LocalPort();
    ClickOn(app, joiner, 200, 180);  // "KnJNG", the prompt answers 127.0.0.1
    ASSERT_TRUE(PumpUntil([&] { return joiner.State.Connected && script.ActiveConnections() == 1; }));
  }

  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      app.ProcessMessages();
    }
    return true;
  }

  // Whether the game's connection holds bytes it has not read yet.
  bool Unread() {
    char probe = 0;
    return ::recv(joiner.ClientSocket1.Socket().SocketHandle(), &probe, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
  }

  // Writes text a byte per write, all at once, so that the game reads them merged as they come.
  void Write(const std::string& text) {
    for (const char c : text) script.Connections(0)->SendText(std::string(1, c));
  }
  // Writes text a byte per write, each read by the game on its own, then a few passes of the game's
  // loop, frames included, before the next.
  void WriteBytesApart(const std::string& text) {
    for (const char c : text) {
      script.Connections(0)->SendText(std::string(1, c));
      const auto deadline = std::chrono::steady_clock::now() + 5s;
      while (!Unread()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the byte never arrived";
        std::this_thread::yield();
      }
      ASSERT_TRUE(PumpUntil([&] { return !Unread(); }));
      for (int pass = 0; pass < 3; ++pass) app.ProcessMessages();
    }
  }

  // The player clicks the opponent's board at a cell that holds a ship, or open water; true once
  // the shot has reached the host.
  bool PlayerFires(bool ship) {
    const Point at = CellOf(*joiner.State.EnemyMap, ship);
    const std::string shot = std::to_string(at.x) + "/" + std::to_string(at.y);
    heard.clear();
    ClickOn(app, joiner, at.x, at.y);
    return PumpUntil([&] { return heard.starts_with(shot) && (ship || heard.ends_with("*strelai")); });
  }

  // The centre of the first cell of board, in column order, holding a ship or open water, on the
  // right-hand board where the game's player aims.
  static Point CellOf(const Tmap& board, bool ship) {
    for (int c = 1; c <= 10; ++c)
      for (int r = 1; r <= 10; ++r)
        if ((board.Cells[c][r] >= 1) == ship && board.Cells[c][r] >= kCellNearShip)
          return CellCentre(kEnemyBoardOrigin, c, r);
    return {};
  }
  // The host's shot at the first cell of the game's own board that holds a ship or open water.
  std::string HostShot(bool ship) {
    const Point at = CellOf(*joiner.State.OwnMap, ship);
    return std::to_string(at.x) + "/" + std::to_string(at.y);
  }
};

TEST_F(ScriptedHost, AfterAWonBattleThePlayersFirstShotOfTheNextIsTaken) {
  GameState& s = joiner.State;
  script.Connections(0)->SendText("523");
  ASSERT_TRUE(PumpUntil([&] { return !s.InMenu; }));
  Write(HostShot(true) + HostShot(false) + "*strelai");
  ASSERT_TRUE(PumpUntil([&] { return !s.WaitTurn; }));
  ASSERT_TRUE(PlayerFires(false));
  Write(HostShot(false) + "*strelai");
  ASSERT_TRUE(PumpUntil([&] { return !s.WaitTurn; }));
  while (!s.BattleOver()) ASSERT_TRUE(PlayerFires(true));
  ASSERT_EQ(s.BattleState, BattleStage::Won);
  heard.clear();
  ClickOn(app, joiner, 380, 415);  // "KnOK"
  ASSERT_TRUE(PumpUntil([&] { return heard == "disconnect"; }));
  ASSERT_TRUE(s.InMenu);

  script.Connections(0)->SendText("696");
  ASSERT_TRUE(PumpUntil([&] { return !s.InMenu; }));
  const Tmap fleet = *s.OwnMap;
  ASSERT_NO_FATAL_FAILURE(WriteBytesApart(HostShot(false) + "*strelai"));
  EXPECT_NE(*s.OwnMap, fleet) << "the host's splash";
  ASSERT_TRUE(PlayerFires(false)) << "the player's first shot of the second battle";
  EXPECT_TRUE(s.WaitTurn) << "its miss passed the turn";
  EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
