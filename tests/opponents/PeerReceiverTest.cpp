#include "opponents/PeerReceiver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/PlatformPeerReport.h"
#include "battle/BoardCreation.h"
#include "battle/Firing.h"
#include "opponents/MessageTexts.h"
#include "opponents/PeerMessages.h"
#include "tests/battle/RecordingEffects.h"
#include "tests/support/ByteRuns.h"
#include "tests/support/CellPoints.h"

namespace {

constexpr std::size_t kRead = 64 * 1024;

// What the receiver can change, for comparing two runs.
struct Outcome {
  std::optional<Tmap> own, enemy;
  bool inMenu, waitTurn, clientInGame;
  int seedA, seedB;
  BattleStage battleState;
  bool remoteShot;
  bool operator==(const Outcome&) const = default;
};

// One copy of the game receiving from its peer, reported on as the running game reports.
class Receiving {
 public:
  GameState s;
  RecordingEffects fx;
  std::ostringstream log;
  PeerTextReports reports{log};

  explicit Receiving(PeerReceiver::Role role) : receiver_(s, fx, report_, role) {
    s.NetGame = true;
    s.Connected = true;
    s.InMenu = true;
  }

  // As the host does in its battle from seed 523: the peer has the turn when peersTurn.
  void InBattle(bool peersTurn) {
    s.SeedA = 523;
    s.SeedB = 524;
    StartBattle(s);
    s.WaitTurn = peersTurn;
  }

  void Receive(std::string_view bytes) {
    receiver_.Receive(bytes);
    EXPECT_LE(receiver_.PendingSize(), MessageSplitter::kMostPending);
    EXPECT_FALSE(s.RemoteShot);
  }
  void ReceiveInReads(std::string_view bytes, std::size_t read) {
    for (std::size_t at = 0; at < bytes.size(); at += read) Receive(bytes.substr(at, read));
  }

  Outcome Now() const {
    return {s.OwnMap, s.EnemyMap, s.InMenu, s.WaitTurn, s.ClientInGame, s.SeedA, s.SeedB, s.BattleState, s.RemoteShot};
  }
  int LogLines() const {
    const std::string text = log.str();
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

 private:
  PlatformPeerReport report_{reports};
  PeerReceiver receiver_;
};

// The point at the centre of a cell of the peer's right-hand board, as the peer sends it.
std::string ShotAt(int column, int row) {
  const Point p = CellCentre(kEnemyBoardOrigin, column, row);
  return std::to_string(p.x).append("/").append(std::to_string(p.y));
}

std::string ShotAt(Cell cell) { return ShotAt(cell.column, cell.row); }

std::string EveryCellShot() {
  std::string shots;
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) shots += ShotAt(c, r);
  return shots;
}

using Role = PeerReceiver::Role;

TEST(PeerReceiver, FairStreamsGiveTheSameGameWhereverTheReadsAreCut) {
  struct {
    Role role;
    bool peersTurn;
    std::string stream;
    // Cuts that end a read in one to three digits where a seed is awaited: those are a seed.
    std::set<std::size_t> ambiguous;
  } cases[] = {
      {Role::Joiner, false, "523450/300*strelai", {1, 2}},
      {Role::Joiner,
       false,
       std::string("7").append(ShotAt(2, 2)) + ShotAt(3, 3) + "*strelaidisconnect" + "88" + ShotAt(1, 1),
       {2, 3, 34, 36}},
      {Role::Host, true, ShotAt(1, 1) + ShotAt(5, 5) + "*strelai" + "disconnect", {}},
  };
  for (const auto& c : cases) {
    const auto run = [&](const std::vector<std::string>& reads) {
      Receiving copy(c.role);
      if (c.role == Role::Host) copy.InBattle(c.peersTurn);
      for (const auto& read : reads) copy.Receive(read);
      EXPECT_EQ(copy.reports.Failures(), 0u) << c.stream << "\n" << copy.log.str();
      EXPECT_EQ(copy.LogLines(), 0) << c.stream;
      return copy.Now();
    };
    const Outcome whole = run({c.stream});
    for (std::size_t cut = 1; cut < c.stream.size(); ++cut) {
      if (c.ambiguous.contains(cut)) continue;
      EXPECT_EQ(run({c.stream.substr(0, cut), c.stream.substr(cut)}), whole) << c.stream << " cut at " << cut;
      for (std::size_t second = cut + 1; second < c.stream.size(); second += 3) {
        if (c.ambiguous.contains(second)) continue;
        EXPECT_EQ(run({c.stream.substr(0, cut), c.stream.substr(cut, second - cut), c.stream.substr(second)}), whole)
            << c.stream << " cut at " << cut << " and " << second;
      }
    }
  }
}

TEST(PeerReceiver, TheJoinerPlaysTheBattleItsSeedAndShotsGive) {
  Receiving joiner(Role::Joiner);
  joiner.Receive("523" + ShotAt(2, 2));
  ASSERT_FALSE(joiner.s.InMenu);
  EXPECT_TRUE(joiner.s.ClientInGame);
  EXPECT_EQ(joiner.s.SeedB, 523);
  EXPECT_EQ(joiner.s.SeedA, 524);
  EXPECT_TRUE(joiner.s.WaitTurn) << "the host fires first";
  EXPECT_LE(joiner.s.OwnMap->Cells[2][2], kCellHit) << "the host's first shot landed";
  joiner.Receive("*strelai");
  EXPECT_FALSE(joiner.s.WaitTurn);
}

TEST(PeerReceiver, FloodsCostNoBoxPerMessageAndKeepLittleText) {
  struct {
    const char* what;
    std::string flood;
    bool fails;
  } cases[] = {
      {"10 MB of '*'", Repeat("*", 10 << 20), false},     {"1 MB of random bytes", RandomBytes(1 << 20, 7), true},
      {"1 MB of one letter", Repeat("a", 1 << 20), true}, {"1 MB of one-byte failures", Repeat("a1", 1 << 20), true},
      {"1 MB of digits", Repeat("9", 1 << 20), false},
  };
  for (const auto& c : cases) {
    Receiving host(Role::Host);
    host.InBattle(false);
    const Tmap before = *host.s.OwnMap;
    host.ReceiveInReads(c.flood, kRead);
    EXPECT_EQ(host.reports.Failures() > 0, c.fails) << c.what;
    EXPECT_FALSE(host.s.InMenu) << c.what;
    EXPECT_EQ(*host.s.OwnMap, before) << c.what << ": it is not the peer's turn";
    // One box for the whole flood, however many messages failed, and a log of a few lines.
    EXPECT_EQ(host.reports.TakeBox().has_value(), c.fails) << c.what;
    EXPECT_FALSE(host.reports.TakeBox()) << c.what;
    EXPECT_LE(host.LogLines(), PeerTextReports::kLinesPerSecond + 1) << c.what;
    EXPECT_LE(host.log.str().size(), 2000u) << c.what;
  }
}

TEST(PeerReceiver, TheBoxShowsTheFieldCutShort) {
  Receiving host(Role::Host);
  host.InBattle(true);
  host.Receive(Repeat("a", kRead));
  EXPECT_EQ(host.reports.TakeBox(), "'" + std::string(32, 'a') + "...' is not a valid integer value");
  Receiving raw(Role::Host);
  raw.InBattle(true);
  raw.Receive("\x1b[2J");
  EXPECT_EQ(raw.reports.TakeBox(), "'\\x1B[' is not a valid integer value") << "no control bytes reach the screen";
}

TEST(PeerReceiver, MessagesThatFitStillLandWhileTheBoxIsOpen) {
  Receiving host(Role::Host);
  host.InBattle(true);
  host.Receive(Repeat("a", kRead));
  ASSERT_TRUE(host.reports.TakeBox());
  const Tmap before = *host.s.OwnMap;
  host.Receive(Repeat("b", 1000) + ShotAt(3, 3) + Repeat("c", 1000) + "*strelai");
  EXPECT_NE(*host.s.OwnMap, before) << "the shot landed";
  EXPECT_FALSE(host.s.WaitTurn) << "the turn passed";
  EXPECT_EQ(host.reports.Failures(), 3u);
  EXPECT_FALSE(host.reports.TakeBox()) << "no second box";
}

TEST(PeerReceiver, ShotsLandOnlyInThePeersTurnOfABattleUnderWay) {
  const std::string hundredShots = EveryCellShot();
  ASSERT_EQ(hundredShots.size(), 700u);

  Receiving ownTurn(Role::Host);
  ownTurn.InBattle(false);
  const Tmap before = *ownTurn.s.OwnMap;
  ownTurn.Receive(hundredShots);
  EXPECT_EQ(*ownTurn.s.OwnMap, before);
  EXPECT_FALSE(ownTurn.s.BattleOver());
  EXPECT_EQ(ownTurn.reports.Failures(), 0u);
  EXPECT_EQ(ownTurn.LogLines(), PeerTextReports::kLinesPerSecond) << "a line for each dropped shot, up to the limit";
  EXPECT_TRUE(ownTurn.fx.waves.empty());

  Receiving inMenu(Role::Host);
  inMenu.InBattle(true);
  inMenu.s.InMenu = true;
  inMenu.Receive(hundredShots);
  EXPECT_EQ(*inMenu.s.OwnMap, before);

  // In its turn a peer that hits every cell wins; then the battle is over and nothing more lands.
  Receiving peersTurn(Role::Host);
  peersTurn.InBattle(true);
  peersTurn.Receive(hundredShots);
  EXPECT_EQ(peersTurn.s.BattleState, BattleStage::Lost);
  EXPECT_FALSE(peersTurn.s.WaitTurn);
  const std::size_t sounds = peersTurn.fx.waves.size();
  peersTurn.s.WaitTurn = true;
  peersTurn.Receive(ShotAt(1, 1));
  EXPECT_EQ(peersTurn.fx.waves.size(), sounds);

  // A joiner back in the menu drops a stale shot of the battle before without a box.
  Receiving joiner(Role::Joiner);
  joiner.Receive("5disconnect" + ShotAt(1, 1));
  const Tmap left = *joiner.s.OwnMap;
  EXPECT_FALSE(joiner.s.ClientInGame);
  joiner.Receive(ShotAt(3, 3));
  EXPECT_EQ(*joiner.s.OwnMap, left);
  EXPECT_EQ(joiner.reports.Failures(), 0u);
}

TEST(PeerReceiver, ABadSeedLeavesTheJoinerWaitingForTheNext) {
  const std::string longRun(40, '9');
  struct {
    std::vector<std::string> reads;
    std::string reported;
  } cases[] = {
      {{"2147483647x"}, "'2147483647' is not a valid integer value"},  // it has no n + 1
      {{"2147483648*"}, "'2147483648' is not a valid integer value"},
      {{"999999999999*"}, "'999999999999' is not a valid integer value"},
      {{"999999", "999999", "*"}, "'999999999999' is not a valid integer value"},  // one run, not a seed and more
      {{longRun + "*"}, "'9999999999999999...' is not a valid integer value"},
      {{"Disconnect"}, "'Disconnect' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    Receiving joiner(Role::Joiner);
    for (const auto& read : c.reads) joiner.Receive(read);
    EXPECT_EQ(joiner.reports.TakeBox(), c.reported) << c.reads[0];
    EXPECT_FALSE(joiner.s.ClientInGame) << c.reads[0];
    EXPECT_TRUE(joiner.s.InMenu) << c.reads[0];
    EXPECT_FALSE(joiner.s.WaitTurn) << c.reads[0];
    EXPECT_FALSE(joiner.s.OwnMap) << c.reads[0];
    EXPECT_EQ(joiner.s.SeedA, 0) << c.reads[0];
    joiner.Receive("*strelaidisconnect");
    joiner.Receive("523");
    EXPECT_FALSE(joiner.s.InMenu) << "the next seed starts the battle after " << c.reads[0];
    EXPECT_EQ(joiner.s.SeedB, 523);
  }
}

TEST(PeerReceiver, ShotFieldsFarOffTheBoardLandNowhere) {
  // The splitter gives a shot three digits at most; whatever a shot message holds, nothing overflows.
  for (const char* shot : {"-2147483648/-2147483648", "2147483647/2147483647", "-2147483648/300", "450/-2147483648"}) {
    Receiving host(Role::Host);
    host.InBattle(true);
    const Tmap before = *host.s.OwnMap;
    PlatformPeerReport report(host.reports);
    HandlePeerMessage(host.s, {PeerMessage::Kind::Shot, false, shot}, false, std::nullopt, host.fx, report);
    EXPECT_EQ(*host.s.OwnMap, before) << shot;
    EXPECT_EQ(host.s.ShotResult, ShotOutcome::Miss) << shot;
    EXPECT_EQ(host.s.BattleState, BattleStage::UnderWay) << shot;
    EXPECT_EQ(host.reports.Failures(), 0u) << shot;
  }
}

TEST(PeerReceiver, OfSeveralBattlesInOneReadOnlyTheLastIsPlayed) {
  std::string cycles;
  for (int seed = 0; seed < 3000; ++seed) cycles += std::to_string(seed) + ShotAt(1, 1) + "disconnect";
  Receiving flooded(Role::Joiner);
  flooded.Receive(cycles + "77" + ShotAt(4, 4));
  Receiving fair(Role::Joiner);
  fair.Receive("77" + ShotAt(4, 4));
  EXPECT_EQ(flooded.Now(), fair.Now());
  EXPECT_EQ(flooded.fx.waves, fair.fx.waves) << "no sounds of battles never shown";
  EXPECT_EQ(flooded.s.Random.GeneratorSeed, fair.s.Random.GeneratorSeed);
}

// The platform's conversion, counting the texts it is asked to convert.
class CountingReport final : public PeerReport {
 public:
  std::map<std::string, int> conversions;
  bool TryStrToInt(std::string_view field, int& value) override {
    ++conversions[std::string(field)];
    return ::TryStrToInt(field, value);
  }
  void NotAnInteger(std::string_view) override {}
  void Dropped(std::string_view) override {}
};

TEST(PeerReceiver, EachSeedIsConvertedOnce) {
  // One battle, and three in one read, of which only the last is played.
  for (const std::vector<std::string>& seeds : {std::vector<std::string>{"523"}, {"7", "8", "9"}}) {
    std::string stream;
    for (const std::string& seed : seeds) {
      if (!stream.empty()) stream += kLeaveText;
      stream += seed;
      stream += ShotAt(1, 1);
    }
    GameState s;
    s.NetGame = true;
    s.InMenu = true;
    RecordingEffects fx;
    CountingReport report;
    PeerReceiver(s, fx, report, Role::Joiner).Receive(stream);
    EXPECT_EQ(s.SeedB, std::stoi(seeds.back())) << stream;
    for (const std::string& seed : seeds) EXPECT_EQ(report.conversions[seed], 1) << seed << " in " << stream;
  }
}

// The first cell of board, in column order, that holds a ship or, with ship false, open water.
Cell FirstCell(const Tmap& board, bool ship) {
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r)
      if ((board.Cells[c][r] >= 1) == ship && board.Cells[c][r] >= kCellNearShip) return {c, r};
  return {};
}

// The player's shot at the opponent's board, as the pointer fires it in its turn: a miss passes
// the turn. Returns the texts it sends the peer.
std::vector<std::string> PlayerFires(Receiving& joiner, Cell cell) {
  EXPECT_FALSE(joiner.s.WaitTurn) << "the player has the turn";
  const Point p = CellCentre(kEnemyBoardOrigin, cell.column, cell.row);
  joiner.fx.shotsSent.clear();
  FireAt(joiner.s, *joiner.s.EnemyMap, p.x, p.y, kEnemyBoardOrigin.x, kEnemyBoardOrigin.y, joiner.fx);
  std::vector<std::string> sent;
  for (const Point shot : joiner.fx.shotsSent) sent.push_back(ShotText(shot.x, shot.y));
  if (joiner.s.ShotResult != ShotOutcome::Miss) return sent;
  sent.emplace_back(kTurnText);
  joiner.s.WaitTurn = true;
  return sent;
}

// How the first of two battles ends on the joiner.
enum class FirstBattleEnd {
  PlayerWinsAndConfirms,
  PlayerLosesAndConfirms,
  HostLeavesFirst,
  PlayerLeavesDuringTurnPass,  // the host's "*strelai" is cut in two around the player's leaving
  PlayerLeavesDuringShot,      // and so is a shot of the host's, which the menu then drops
};

TEST(PeerReceiver, AfterABattleTheJoinerTakesItsTurnInTheNextOneCutIntoSingleBytes) {
  using End = FirstBattleEnd;
  const struct {
    End end;
    const char* name;
  } ends[] = {
      {End::PlayerWinsAndConfirms, "the player wins and confirms"},
      {End::PlayerLosesAndConfirms, "the player loses and confirms"},
      {End::HostLeavesFirst, "the player wins and the host leaves"},
      {End::PlayerLeavesDuringTurnPass, "the player leaves during the host's turn pass"},
      {End::PlayerLeavesDuringShot, "the player leaves during the host's shot"},
  };
  for (const auto& [end, name] : ends) {
    // The host writes byte by byte; the reads merge them, more or fewer at a time.
    for (const std::size_t read : {1, 2, 3, 7, 64}) {
      const std::string what = std::string(name) + ", reads of " + std::to_string(read);
      Receiving joiner(Role::Joiner);
      GameState& s = joiner.s;

      joiner.Receive("523");
      ASSERT_FALSE(s.InMenu) << what;
      // The host hits, then misses; the player misses; the host misses again.
      const std::string hitThenMiss = ShotAt(FirstCell(*s.OwnMap, true)) + ShotAt(FirstCell(*s.OwnMap, false));
      joiner.ReceiveInReads(hitThenMiss + "*strelai", read);
      PlayerFires(joiner, FirstCell(*s.EnemyMap, false));
      ASSERT_TRUE(s.WaitTurn) << what;
      joiner.ReceiveInReads(ShotAt(FirstCell(*s.OwnMap, false)) + "*strelai", read);

      // Unless the player goes on to win, it misses, and the host's turn ends the battle.
      const bool playerWins = end == End::PlayerWinsAndConfirms || end == End::HostLeavesFirst;
      if (!playerWins) PlayerFires(joiner, FirstCell(*s.EnemyMap, false));
      const std::string miss = ShotAt(FirstCell(*s.OwnMap, false));
      switch (end) {
        case End::PlayerWinsAndConfirms:
        case End::HostLeavesFirst:
          while (!s.BattleOver()) PlayerFires(joiner, FirstCell(*s.EnemyMap, true));
          ASSERT_EQ(s.BattleState, BattleStage::Won) << what;
          if (end == End::HostLeavesFirst) {
            joiner.ReceiveInReads("disconnect", read);
          } else {
            ReturnToMenu(s);
          }
          break;
        case End::PlayerLosesAndConfirms: {
          std::string sinking;
          Tmap own = *s.OwnMap;
          for (Cell c = FirstCell(own, true); own.Cells[c.column][c.row] >= 1; c = FirstCell(own, true)) {
            sinking += ShotAt(c);
            own.Cells[c.column][c.row] = kCellHit;
          }
          joiner.ReceiveInReads(sinking, read);
          ASSERT_EQ(s.BattleState, BattleStage::Lost) << what;
          ReturnToMenu(s);
          break;
        }
        case End::PlayerLeavesDuringTurnPass:
          joiner.ReceiveInReads(miss + "*str", read);
          ReturnToMenu(s);
          joiner.ReceiveInReads("elai", read);
          break;
        case End::PlayerLeavesDuringShot:
          joiner.ReceiveInReads(miss.substr(0, 5), read);
          ReturnToMenu(s);
          joiner.ReceiveInReads(miss.substr(5) + "*strelai", read);
          break;
      }
      ASSERT_TRUE(s.InMenu) << what;
      ASSERT_FALSE(s.ClientInGame) << what;

      // The next seed in one write; the host's miss and turn pass a byte at a time.
      joiner.Receive("696");
      ASSERT_FALSE(s.InMenu) << what;
      ASSERT_EQ(s.SeedB, 696) << what;
      const Cell water = FirstCell(*s.OwnMap, false);
      const std::string turn = ShotAt(water) + "*strelai";
      for (std::size_t at = 0; at < turn.size(); ++at) {
        ASSERT_TRUE(s.WaitTurn) << what << ": the turn passed before byte " << at;
        joiner.Receive(turn.substr(at, 1));
      }
      EXPECT_EQ(s.OwnMap->Cells[water.column][water.row], kCellShot) << what << ": the host's splash";
      ASSERT_FALSE(s.WaitTurn) << what << ": the last byte of \"*strelai\" gives the player the turn";

      const Cell target = FirstCell(*s.EnemyMap, false);
      EXPECT_EQ(PlayerFires(joiner, target), (std::vector<std::string>{ShotAt(target), std::string(kTurnText)}))
          << what;
      EXPECT_EQ(s.EnemyMap->Cells[target.column][target.row], kCellShot) << what;
      EXPECT_EQ(joiner.reports.Failures(), 0u) << what << "\n" << joiner.log.str();
      EXPECT_EQ(joiner.LogLines(), end == End::PlayerLeavesDuringShot ? 1 : 0) << what << "\n" << joiner.log.str();
    }
  }
}

}  // namespace
