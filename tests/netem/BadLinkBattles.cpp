// Two real copies of the game, each in a network namespace of its own, play whole battles over a
// link that delays and drops packets. Every shot must land on both screens at the same cell with
// the same outcome, and each miss must pass the turn. Run by tests/netem/run.sh, which builds the
// link and says where the copies live; without it the test skips.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/GameOnDisplay.h"
#include "tests/e2e/GameScreens.h"
#include "tests/netem/BoardOnScreen.h"
#include "tests/support/CellPoints.h"
#include "tests/support/PointText.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous: a dropped segment costs at least one retransmission timeout, 200 ms or more.
constexpr auto kWait = 20s;
// How long a click may take to show before it counts as made without the turn.
constexpr auto kClickShows = 1s;
constexpr int kClicksPerShot = 20;
constexpr int kShipCells = 20;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string Name(Cell cell) { return PointText(cell.column, cell.row); }

// What the shooter's view of the opponent's board should show for the opponent's own board.
CellLook SeenFromAcross(CellLook own) { return own == CellLook::Ship ? CellLook::Sea : own; }

struct Figures {
  int battles = 0;
  int shots = 0;
  int turnsPassed = 0;
  int clicksWithoutTheTurn = 0;
  std::vector<double> landedMs;  // from the click until the peer's screen shows the shot

  void Print() const {
    std::vector<double> sorted = landedMs;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double share) { return sorted[static_cast<std::size_t>(share * (sorted.size() - 1))]; };
    std::printf("battles %d, shots %d, turns passed %d, clicks made before the turn arrived %d\n", battles, shots,
                turnsPassed, clicksWithoutTheTurn);
    if (!sorted.empty()) {
      std::printf("click to the peer's screen: median %.0f ms, 95th percentile %.0f ms, worst %.0f ms\n", at(0.5),
                  at(0.95), sorted.back());
    }
  }
};

class BadLink : public ::testing::Test {
 protected:
  Artwork artwork{BROADSIDE_ASSETS_DIR};
  BoardOnScreen ownBoard{artwork, kOwnSeaX};
  BoardOnScreen enemyBoard{artwork, kEnemySeaX};
  std::unique_ptr<GameOnDisplay> host;
  std::unique_ptr<GameOnDisplay> joiner;
  std::string hostAddress;
  Figures figures;

  void SetUp() override {
    const std::string hostNet = Env("BROADSIDE_NETEM_HOST_NET");
    const std::string joinerNet = Env("BROADSIDE_NETEM_JOINER_NET");
    hostAddress = Env("BROADSIDE_NETEM_HOST_ADDRESS");
    if (hostNet.empty() || joinerNet.empty() || hostAddress.empty()) {
      GTEST_SKIP() << "needs the link that tests/netem/run.sh builds";
    }
    GameOptions hostOptions;
    hostOptions.launcher = {"nsenter", "-t", hostNet, "-n", "--"};
    GameOptions joinerOptions;
    joinerOptions.launcher = {"nsenter", "-t", joinerNet, "-n", "--"};
    host = std::make_unique<GameOnDisplay>("netem.host", hostOptions);
    joiner = std::make_unique<GameOnDisplay>("netem.joiner", joinerOptions);
    ASSERT_TRUE(host->WaitForWindow());
    ASSERT_TRUE(joiner->WaitForWindow());
  }

  void TearDown() override {
    figures.Print();
    // A report is written to the game's output as well as shown: none may have come.
    for (const char* log : {"netem.host.game.log", "netem.joiner.game.log"}) {
      const std::string text = ReadWhole(log);
      for (const char* report : {"socket error", "not a valid integer value"}) {
        EXPECT_EQ(text.find(report), std::string::npos) << log << ":\n" << text;
      }
    }
  }

  void Connect() {
    host->ClickAt(200, 80);  // host
    ASSERT_TRUE(host->WaitForScreen("the hosting menu", ExpectedNetworkMenu(artwork, true, true), kWait));
    joiner->ClickAt(200, 180);  // join: the address prompt opens
    ASSERT_TRUE(joiner->WaitForScreen("the address prompt", BoxOpen, kWait));
    joiner->Xdotool({"type", "--delay", "20", hostAddress});
    joiner->Xdotool({"key", "Return"});
    ASSERT_TRUE(joiner->WaitForScreen("the joined menu", ExpectedNetworkMenu(artwork, false, true), kWait));
    ASSERT_TRUE(joiner->WaitForScreen("the status line", StatusLineShown, kWait));
    ASSERT_TRUE(host->WaitForScreen("the status line", StatusLineShown, kWait));
  }

  // The ship cells of a copy's own fleet, read off its left board once every cell is clear.
  std::vector<Cell> Fleet(GameOnDisplay& game) {
    std::vector<Cell> ships;
    const auto read = [&](const XwdImage& screen) -> std::optional<std::string> {
      const BoardLooks looks = ownBoard.LookAll(screen);
      ships.clear();
      for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) {
          if (looks[c - 1][r - 1] == CellLook::Unknown) return "cell " + Name({c, r}) + " shows no known picture";
          if (looks[c - 1][r - 1] == CellLook::Ship) ships.push_back({c, r});
        }
      }
      if (ships.size() != kShipCells) return std::to_string(ships.size()) + " ship cells";
      return std::nullopt;
    };
    EXPECT_TRUE(game.WaitForScreen("the fleet on the own board", read, kWait));
    return ships;
  }

  // Clicks at the cell until `fired` holds for the shooter's screen (a click made before the turn
  // has arrived fires nothing); when the click that fired was made.
  std::optional<Clock::time_point> ClickUntil(GameOnDisplay& shooter, Cell cell,
                                              const std::function<bool(const XwdImage&)>& fired) {
    const Point target = CellCentre(kEnemyBoardOrigin, cell.column, cell.row);
    for (int click = 0; click < kClicksPerShot; ++click) {
      const auto clicked = Clock::now();
      shooter.ClickAt(target.x, target.y);
      const auto deadline = Clock::now() + kClickShows;
      while (Clock::now() < deadline) {
        if (fired(shooter.ReadScreen())) return clicked;
        std::this_thread::sleep_for(10ms);
      }
      ++figures.clicksWithoutTheTurn;
    }
    return std::nullopt;
  }

  // Fires at the cell and checks that both screens show the same outcome there.
  void Fire(GameOnDisplay& shooter, GameOnDisplay& target, Cell cell, CellLook expected) {
    CellLook shown = CellLook::Sea;
    const auto clicked = ClickUntil(shooter, cell, [&](const XwdImage& screen) {
      shown = enemyBoard.Look(screen, cell.column, cell.row);
      return shown == CellLook::Miss || shown == CellLook::Hit;
    });
    ASSERT_TRUE(clicked) << "the shooter's screen never marked " << Name(cell);
    ASSERT_EQ(shown, expected) << "the shooter's screen at " << Name(cell) << " shows " << Describe(shown);
    ++figures.shots;
    const auto landed = [&](const XwdImage& screen) -> std::optional<std::string> {
      const CellLook look = ownBoard.Look(screen, cell.column, cell.row);
      if (look == expected) return std::nullopt;
      return std::string("the peer's own board at ") + Name(cell) + " shows " + Describe(look) + ", not " +
             Describe(expected);
    };
    ASSERT_TRUE(target.WaitForScreen("the shot on the peer's screen", landed, kWait));
    figures.landedMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *clicked).count());
  }

  // Fires at the last ship cell: the result tables, which cover part of both boards, show it.
  void FireTheLastShot(GameOnDisplay& shooter, GameOnDisplay& target, Cell cell) {
    const ExpectedScreen won = ExpectedResultTable(artwork, "TableWin");
    const auto clicked = ClickUntil(shooter, cell, [&](const XwdImage& screen) { return won.Matches(screen); });
    ASSERT_TRUE(clicked) << "the last shot, at " << Name(cell) << ", won nothing";
    ++figures.shots;
    ASSERT_TRUE(target.WaitForScreen("the loser's table", ExpectedResultTable(artwork, "TableLose"), kWait));
    figures.landedMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *clicked).count());
  }

  // Both copies show the same marks on the target's board: nothing lost, doubled or misplaced.
  void ExpectBoardsAgree(GameOnDisplay& shooter, GameOnDisplay& target) {
    BoardLooks across{};
    const auto agree = [&](const XwdImage& screen) -> std::optional<std::string> {
      const BoardLooks own = ownBoard.LookAll(screen);
      for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) {
          if (SeenFromAcross(own[c - 1][r - 1]) != across[c - 1][r - 1]) {
            return "at " + Name({c, r}) + " the peer shows " + Describe(own[c - 1][r - 1]) + ", the shooter " +
                   Describe(across[c - 1][r - 1]);
          }
        }
      }
      return std::nullopt;
    };
    const auto deadline = Clock::now() + kWait;
    do {
      across = enemyBoard.LookAll(shooter.ReadScreen());
      if (!agree(target.ReadScreen())) return;
      std::this_thread::sleep_for(20ms);
    } while (Clock::now() < deadline);
    ASSERT_TRUE(target.WaitForScreen("both screens showing the same board", agree, 0ms));
  }

  // A cell of the target's board that holds no ship and is not marked on the shooter's screen.
  Cell Water(GameOnDisplay& shooter, const std::vector<Cell>& fleet, int seed) {
    const BoardLooks across = enemyBoard.LookAll(shooter.ReadScreen());
    for (int i = 0; i < 100; ++i) {
      const int n = (seed * 37 + i * 13) % 100;
      const Cell cell{n % 10 + 1, n / 10 + 1};
      const bool ship = std::any_of(fleet.begin(), fleet.end(), [&](Cell s) { return s == cell; });
      if (!ship && across[cell.column - 1][cell.row - 1] == CellLook::Sea) return cell;
    }
    ADD_FAILURE() << "no open water left";
    return {1, 1};
  }

  // Plays one battle to its result table: the shooter fires at a few ship cells, then misses,
  // which passes the turn. Returns the winner.
  GameOnDisplay* PlayBattle(int battle) {
    host->ClickAt(550, 270);  // new game: the seed goes to the joiner
    EXPECT_TRUE(host->WaitForScreen("the host's battle", ExpectedNetworkBattleStart(artwork), kWait));
    EXPECT_TRUE(joiner->WaitForScreen("the joiner's battle", ExpectedNetworkBattleStart(artwork), kWait));
    if (::testing::Test::HasFailure()) return nullptr;
    struct Side {
      GameOnDisplay* game;
      std::vector<Cell> fleet;  // its own ships, which the other side fires at
      std::size_t sunk = 0;     // ship cells of it hit so far
      int hitsPerTurn;
    };
    // The host fires first; each battle another side fires more per turn, so both sides win.
    Side sides[2] = {{host.get(), Fleet(*host), 0, battle % 2 == 0 ? 3 : 2},
                     {joiner.get(), Fleet(*joiner), 0, battle % 2 == 0 ? 2 : 3}};
    if (::testing::Test::HasFailure()) return nullptr;
    int shooter = 0;
    for (int shot = 0;; ++shot) {
      Side& from = sides[shooter];
      Side& to = sides[1 - shooter];
      for (int hit = 0; hit < from.hitsPerTurn; ++hit) {
        const Cell target = to.fleet[to.sunk++];
        if (to.sunk == to.fleet.size()) {
          FireTheLastShot(*from.game, *to.game, target);
          return ::testing::Test::HasFailure() ? nullptr : from.game;
        }
        Fire(*from.game, *to.game, target, CellLook::Hit);
        if (::testing::Test::HasFailure()) return nullptr;
        ExpectBoardsAgree(*from.game, *to.game);
        if (::testing::Test::HasFailure()) return nullptr;
      }
      Fire(*from.game, *to.game, Water(*from.game, to.fleet, battle * 100 + shot), CellLook::Miss);
      ExpectBoardsAgree(*from.game, *to.game);
      if (::testing::Test::HasFailure()) return nullptr;
      ++figures.turnsPassed;
      shooter = 1 - shooter;
    }
  }
};

TEST_F(BadLink, BattlesArePlayedToTheirResultOnBothScreens) {
  const int battles = std::max(1, std::atoi(Env("BROADSIDE_NETEM_BATTLES").c_str()));
  ASSERT_NO_FATAL_FAILURE(Connect());
  for (int battle = 0; battle < battles; ++battle) {
    GameOnDisplay* winner = PlayBattle(battle);
    ASSERT_NE(winner, nullptr) << "battle " << battle + 1;
    GameOnDisplay* loser = winner == host.get() ? joiner.get() : host.get();
    // Either side may confirm first; its "disconnect" takes the other back to the menu as well.
    (battle % 2 == 0 ? loser : winner)->ClickAt(380, 415);
    ASSERT_TRUE(host->WaitForScreen("the host's menu", ExpectedNetworkMenu(artwork, true, true), kWait));
    ASSERT_TRUE(joiner->WaitForScreen("the joiner's menu", ExpectedNetworkMenu(artwork, false, true), kWait));
    ++figures.battles;
    std::printf("battle %d of %d: %s won\n", battle + 1, battles, winner == host.get() ? "the host" : "the joiner");
    std::fflush(stdout);
  }
  ASSERT_TRUE(host->WaitForScreen("the status line", StatusLineShown, kWait));
  ASSERT_TRUE(joiner->WaitForScreen("the status line", StatusLineShown, kWait));
}

}  // namespace
