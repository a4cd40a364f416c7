#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/GameOnDisplay.h"
#include "tests/e2e/GameScreens.h"
#include "tests/support/SilentLink.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr ScreenSize kWindowsScreen{800, 600, 24};

// Whether the game has written `line` by the deadline; false at once when it has ended.
bool WaitForOutput(GameOnDisplay& game, const std::string& line, Clock::time_point deadline) {
  while (game.Output().find(line) == std::string::npos) {
    if (Clock::now() > deadline || game.WaitForExit(0ms)) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

// Two copies on two servers: one hosts on port 101, the other joins it on loopback.
class NetworkBattle : public ::testing::Test {
 protected:
  NetworkBattle(Copy hostCopy = Copy::kLinux, Copy joinerCopy = Copy::kLinux)
      : hostCopy_(hostCopy), joinerCopy_(joinerCopy) {}

  Artwork artwork{BROADSIDE_ASSETS_DIR};
  std::unique_ptr<GameOnDisplay> host;
  std::unique_ptr<GameOnDisplay> joiner;
  int hostCell = 0;
  int joinerCell = 0;

  void SetUp() override {
    // Peers meet on port 101, which only a privileged program may open, and which this test must
    // own: elsewhere on the machine another game may be hosting.
    if (geteuid() != 0) GTEST_SKIP() << "hosting on port 101 needs root";
    if (std::getenv("BROADSIDE_OWN_NETWORK") == nullptr) GTEST_SKIP() << "needs a network namespace of its own";
    if ((hostCopy_ == Copy::kWindows || joinerCopy_ == Copy::kWindows) && !WindowsCopyBuilt()) {
      GTEST_SKIP() << "the Windows copy is not built (test.sh builds it)";
    }
    // Wine gives a 16-bit screen 15-bit windows: the Windows copy plays on a 24-bit one.
    const ScreenSize screen = hostCopy_ == Copy::kLinux && joinerCopy_ == Copy::kLinux ? ScreenSize{} : kWindowsScreen;
    host = std::make_unique<GameOnDisplay>(CurrentTestStem() + ".host",
                                           GameOptions{screen, false, {}, {}, Desktop::kX, 1, hostCopy_});
    joiner = std::make_unique<GameOnDisplay>(CurrentTestStem() + ".joiner",
                                             GameOptions{screen, false, {}, {}, Desktop::kX, 1, joinerCopy_});
    ASSERT_TRUE(host->WaitForWindow());
    ASSERT_TRUE(joiner->WaitForWindow());
  }

  // Fires at the copy's next cell; true when the shot shows, false when the copy had no turn.
  bool Fire(GameOnDisplay& game, int& next, std::chrono::milliseconds wait) {
    const OpponentCell cell(artwork, next % 10 + 1, next / 10 + 1);
    game.ClickAt(cell.ClickX(), cell.ClickY());
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
      if (cell.Marked(game.ReadScreen())) {
        ++next;
        return true;
      }
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  void ConnectAndStartBattle() {
    host->ClickAt(200, 80);  // host
    ASSERT_TRUE(host->WaitForScreen("the hosting menu", ExpectedNetworkMenu(artwork, true, true), 10s));

    joiner->ClickAt(200, 180);  // join: the address prompt opens
    ASSERT_TRUE(joiner->WaitForScreen("the address prompt", BoxOpen, 10s));
    joiner->Xdotool({"type", "--delay", "20", "127.0.0.1"});
    joiner->Xdotool({"key", "Return"});
    ASSERT_TRUE(joiner->WaitForScreen("the joined menu", ExpectedNetworkMenu(artwork, false, true), 10s));
    ASSERT_TRUE(joiner->WaitForScreen("the status line", StatusLineShown, 10s));
    ASSERT_TRUE(host->WaitForScreen("the status line", StatusLineShown, 10s));

    host->ClickAt(550, 270);  // new game: the seed goes to the joiner
    ASSERT_TRUE(host->WaitForScreen("the host's battle", ExpectedNetworkBattleStart(artwork), 10s));
    ASSERT_TRUE(joiner->WaitForScreen("the joiner's battle", ExpectedNetworkBattleStart(artwork), 10s));
  }

  // Whoever has the turn fires, until the turn has changed hands `handovers` times; a copy
  // without the turn fires nothing when clicked.
  void PlayInTurns(int handovers) {
    GameOnDisplay* shooter = host.get();
    int changes = 0;
    for (int shots = 0; changes < handovers; ++shots) {
      ASSERT_LT(shots, 80) << "the turn changed hands only " << changes << " times";
      GameOnDisplay* other = shooter == host.get() ? joiner.get() : host.get();
      if (Fire(*shooter, shooter == host.get() ? hostCell : joinerCell, 3s)) continue;
      ASSERT_TRUE(Fire(*other, other == host.get() ? hostCell : joinerCell, 5s)) << "neither copy may fire";
      shooter = other;
      ++changes;
    }
  }

  void PlayInTurnsUntilOneLeaves() {
    ASSERT_NO_FATAL_FAILURE(ConnectAndStartBattle());

    // The host fires first; a click on the joiner's board before its turn fires nothing.
    EXPECT_FALSE(Fire(*joiner, joinerCell, 1s));
    ASSERT_NO_FATAL_FAILURE(PlayInTurns(2));

    joiner->ClickAt(170, 175);  // "KnMenu": both copies go back to the menu
    EXPECT_TRUE(joiner->WaitForScreen("the joiner's menu", ExpectedNetworkMenu(artwork, false, true), 10s));
    EXPECT_TRUE(host->WaitForScreen("the host's menu", ExpectedNetworkMenu(artwork, true, true), 10s));
    EXPECT_FALSE(host->WaitForExit(0ms));
    EXPECT_FALSE(joiner->WaitForExit(0ms));
  }

  void SilentLinkEndsTheBattle() {
    ASSERT_NO_FATAL_FAILURE(ConnectAndStartBattle());
    PlayInTurns(1);
    ASSERT_TRUE(SilenceTcpPort(101)) << "nft refused the rules";
    const auto silenced = Clock::now();
    for (GameOnDisplay* game : {host.get(), joiner.get()}) {
      const Copy copy = game == host.get() ? hostCopy_ : joinerCopy_;
      if (copy == Copy::kWindows) {
        // Wine reads a connection that timed out as an orderly close, without a report: the menu
        // without the status line is all that says so.
        const ExpectedScreen menu =
            game == host.get() ? ExpectedNetworkMenu(artwork, true, false) : ExpectedMenu(artwork);
        ASSERT_TRUE(
            game->WaitForScreen("the menu, no status line", menu,
                                std::chrono::duration_cast<std::chrono::milliseconds>(silenced + 30s - Clock::now())));
      } else {
        ASSERT_TRUE(WaitForOutput(*game, "Asynchronous socket error 110", silenced + 30s)) << game->Output();
      }
      const double seconds = std::chrono::duration<double>(Clock::now() - silenced).count();
      RecordProperty(game == host.get() ? "host_noticed_s" : "joiner_noticed_s", std::to_string(seconds));
      std::printf("%s (%s) noticed the silence after %.1f s\n", game == host.get() ? "host" : "joiner",
                  CopyName(copy).c_str(), seconds);
      if (copy == Copy::kLinux) game->Xdotool({"key", "Return"});  // closes the report's box
    }
    EXPECT_TRUE(
        host->WaitForScreen("the hosting menu, no status line", ExpectedNetworkMenu(artwork, true, false), 10s));
    EXPECT_TRUE(joiner->WaitForScreen("the whole menu, no status line", ExpectedMenu(artwork), 10s));
  }

 private:
  Copy hostCopy_;
  Copy joinerCopy_;
};

TEST_F(NetworkBattle, HostAndJoinerPlayInTurnsUntilOneLeaves) { PlayInTurnsUntilOneLeaves(); }

// A Windows copy and a Linux copy play each other, each hosting in turn: the same bytes on the
// wire, through Winsock's sockets on one side.
struct Copies {
  Copy host;
  Copy joiner;
};

void PrintTo(const Copies& copies, std::ostream* out) {
  *out << CopyName(copies.host) << " hosts, " << CopyName(copies.joiner) << " joins";
}

class NetworkBattleAcrossSystems : public NetworkBattle, public ::testing::WithParamInterface<Copies> {
 protected:
  NetworkBattleAcrossSystems() : NetworkBattle(GetParam().host, GetParam().joiner) {}
};

TEST_P(NetworkBattleAcrossSystems, HostAndJoinerPlayInTurnsUntilOneLeaves) { PlayInTurnsUntilOneLeaves(); }

TEST_P(NetworkBattleAcrossSystems, LinkThatGoesSilentMidBattleEndsItOnBothCopies) { SilentLinkEndsTheBattle(); }

INSTANTIATE_TEST_SUITE_P(Copies, NetworkBattleAcrossSystems,
                         ::testing::Values(Copies{Copy::kWindows, Copy::kLinux}, Copies{Copy::kLinux, Copy::kWindows}),
                         [](const ::testing::TestParamInfo<Copies>& info) {
                           return CopyName(info.param.host) + "Hosts" + CopyName(info.param.joiner) + "Joins";
                         });

// The other player's game dies mid-battle: the copy that stays is back in its menu, and no longer
// claims a connection.
TEST_F(NetworkBattle, JoinerKilledMidBattleLeavesTheHostWaitingForTheNextClient) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndStartBattle());
  PlayInTurns(1);
  joiner->KillGame();
  EXPECT_TRUE(host->WaitForScreen("the hosting menu, no status line", ExpectedNetworkMenu(artwork, true, false), 10s));
}

TEST_F(NetworkBattle, HostKilledMidBattleLeavesTheJoinerPlayingTheComputer) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndStartBattle());
  PlayInTurns(1);
  host->KillGame();
  ASSERT_TRUE(joiner->WaitForScreen("the whole menu, no status line", ExpectedMenu(artwork), 10s));
  joiner->ClickAt(550, 270);  // new game
  EXPECT_TRUE(joiner->WaitForScreen("a battle against the computer", ExpectedBattleStart(artwork), 10s));
}

// The link goes silent mid-battle, in the joiner's turn: neither copy hears a close or a reset.
// Each must say so within half a minute and be back in its menu, as when the peer has left.
TEST_F(NetworkBattle, LinkThatGoesSilentMidBattleEndsItOnBothCopies) { SilentLinkEndsTheBattle(); }

// A host of the test's own on loopback port 101 that takes connections and says nothing: what a
// joining copy reaches, seen from the other end.
class LoopbackHost {
 public:
  LoopbackHost() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(101);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    listening_ =
        fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 8) == 0;
  }
  ~LoopbackHost() {
    CloseAccepted();
    if (fd_ >= 0) close(fd_);
  }
  LoopbackHost(const LoopbackHost&) = delete;
  LoopbackHost& operator=(const LoopbackHost&) = delete;

  bool Listening() const { return listening_; }
  // Takes a connection that comes within `within` (none waited for at 0); false when none came.
  bool Accept(std::chrono::milliseconds within) {
    pollfd waiting{fd_, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(within.count())) != 1) return false;
    const int connection = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return false;
    accepted_.push_back(connection);
    return true;
  }
  // Closes every connection taken, as a host that leaves.
  void CloseAccepted() {
    for (const int connection : accepted_) close(connection);
    accepted_.clear();
  }

 private:
  int fd_;
  bool listening_ = false;
  std::vector<int> accepted_;
};

// Clicks "KnJNG" until its prompt shows, for up to 10 s; false when it never does. A click that
// comes within a quarter of a second of a box closing is dropped, as the second click of a double
// click would be, and a prompt has just closed before each of these clicks.
bool OpenAddressPrompt(GameOnDisplay& game) {
  const auto deadline = Clock::now() + 10s;
  while (Clock::now() < deadline && !game.WaitForExit(0ms)) {
    game.ClickAt(200, 180);
    for (const auto answer = Clock::now() + 1s; Clock::now() < answer;) {
      if (BoxShown(game.ReadScreen())) return true;
      std::this_thread::sleep_for(20ms);
    }
  }
  return false;
}

// A join that worked and ended, then Join game and Escape: the host sees no second connection,
// and Join game, which opens its prompt only while no connection is under way, opens it again.
TEST(JoinPrompt, EscapeAfterAJoinThatEndedConnectsNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "hosting on port 101 needs root";
  if (std::getenv("BROADSIDE_OWN_NETWORK") == nullptr) GTEST_SKIP() << "needs a network namespace of its own";
  LoopbackHost host;
  ASSERT_TRUE(host.Listening());
  Artwork artwork{BROADSIDE_ASSETS_DIR};
  GameOnDisplay joiner(CurrentTestStem());
  ASSERT_TRUE(joiner.WaitForWindow());

  ASSERT_TRUE(OpenAddressPrompt(joiner));
  joiner.Xdotool({"type", "--delay", "20", "127.0.0.1"});
  joiner.Xdotool({"key", "Return"});
  ASSERT_TRUE(host.Accept(10s)) << "the join never reached the host";
  ASSERT_TRUE(joiner.WaitForScreen("the joined menu", ExpectedNetworkMenu(artwork, false, true), 10s));
  host.CloseAccepted();
  ASSERT_TRUE(joiner.WaitForScreen("the whole menu once the host has gone", ExpectedMenu(artwork), 10s));

  ASSERT_TRUE(OpenAddressPrompt(joiner)) << "no prompt after the join ended";
  joiner.Xdotool({"key", "Escape"});
  EXPECT_TRUE(joiner.WaitForScreen("the whole menu, the prompt closed", ExpectedMenu(artwork), 10s));
  EXPECT_TRUE(OpenAddressPrompt(joiner)) << "no prompt after Escape: a join is under way";
  EXPECT_FALSE(host.Accept(0ms)) << "Escape joined the host again";
  joiner.Xdotool({"key", "Escape"});
  EXPECT_TRUE(joiner.WaitForScreen("the whole menu", ExpectedMenu(artwork), 10s));
  EXPECT_FALSE(host.Accept(0ms)) << "Escape joined the host again";
}

}  // namespace
