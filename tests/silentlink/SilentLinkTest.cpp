// Two copies whose link goes silent: from one moment on nothing more arrives, not even a close or
// a reset. Each copy must notice within half a minute, whoever has the turn and whatever its
// player does, and end the battle as when the peer has left, with "Asynchronous socket error 110".
// A peer that is only idle must never be cut, and a join that gets no answer must give up.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/TwoCopies.h"
#include "tests/support/SilentLink.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The longest a silent link may go unnoticed, and a join unanswered.
constexpr auto kNoticed = 30s;
constexpr auto kJoinGivesUp = 20s;
// How long into the silence a player fires.
constexpr auto kShotIntoTheSilence = 6s;
const std::string kTimedOut = "Asynchronous socket error 110";

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Runs in a network namespace of its own (tests/e2e/own-network.sh), where nftables drops the link.
class SilentLink : public TwoCopies {
 protected:
  void SetUp() override {
    if (!MayRuleTheNetwork()) GTEST_SKIP() << "needs root in a network namespace of its own";
    TwoCopies::SetUp();
  }

  void Silence(int port) {
    ASSERT_TRUE(SilenceTcpPort(port)) << "nft refused the rules";
    silenced = Clock::now();
  }

  // Records, with the time it took, that a copy's player can no longer fire at the peer.
  void Noticed(const char* copy, double seconds) {
    RecordProperty(std::string(copy) + "_noticed_s", std::to_string(seconds));
    std::printf("%s noticed the silence after %.1f s\n", copy, seconds);
  }

  Clock::time_point silenced;
};

// Who has the turn when the link goes silent, and what that player then does.
enum class Turn { InTheMenu, Hosts, Joiners };
enum class Then { Waits, Fires, Leaves };

struct SilentCase {
  const char* name;
  Turn turn;
  Then then;
};

void PrintTo(const SilentCase& c, std::ostream* out) { *out << c.name; }

class LinkGoesSilent : public SilentLink, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(LinkGoesSilent, BothCopiesNoticeAndAreBackInTheirMenus) {
  const SilentCase c = GetParam();
  Connect();
  if (c.turn != Turn::InTheMenu) {
    Click(host, 550, 270);  // "KnN"
    ASSERT_TRUE(PumpUntil([&] { return !joiner.State.InMenu; }));
  }
  if (c.turn == Turn::Joiners) {
    const Point water = CellWhere(host, false);
    Fire(host, water.x, water.y);
    ASSERT_TRUE(PumpUntil([&] { return !joiner.State.WaitTurn; }));
  }
  Silence(host.ServerSocket1.LocalPort());

  TForm1& player = c.turn == Turn::Joiners ? joiner : host;
  if (c.then == Then::Fires) {
    // Into the silence, once the kernel's probes are under way: from then on the shot's own wait
    // for an answer is what ends the battle, the longer way round.
    static_cast<void>(PumpUntil([] { return false; }, kShotIntoTheSilence));
    ASSERT_TRUE(player.State.Connected) << "noticed before the shot";
    const Point water = CellWhere(player, false);
    Fire(player, water.x, water.y);
  } else if (c.then == Then::Leaves) {
    Click(player, 170, 175);  // "KnMenu": its "disconnect" goes nowhere
    ASSERT_TRUE(player.State.InMenu);
  }

  std::optional<double> hostNoticed, joinerNoticed;
  const bool both = PumpUntil(
      [&] {
        if (!hostNoticed && !host.State.Connected) hostNoticed = SecondsSince(silenced);
        if (!joinerNoticed && !joiner.State.Connected) joinerNoticed = SecondsSince(silenced);
        return hostNoticed && joinerNoticed;
      },
      kNoticed);
  if (hostNoticed) Noticed("host", *hostNoticed);
  if (joinerNoticed) Noticed("joiner", *joinerNoticed);
  ASSERT_TRUE(both) << "the host " << (hostNoticed ? "noticed" : "did not notice") << ", the joiner "
                    << (joinerNoticed ? "noticed" : "did not notice");

  // As when the peer has left, with the socket's own report on each copy.
  EXPECT_EQ(reports, (std::vector<std::string>{kTimedOut, kTimedOut}));
  for (TForm1* copy : {&host, &joiner}) {
    EXPECT_TRUE(copy->State.InMenu);
    EXPECT_FALSE(copy->State.WaitTurn);
    EXPECT_FALSE(copy->State.ClientInGame);
  }
  EXPECT_TRUE(host.ServerSocket1.Active()) << "the host waits for the next client";
  EXPECT_EQ(host.ServerSocket1.ActiveConnections(), 0);
  EXPECT_TRUE(host.State.NetGame);
  EXPECT_FALSE(joiner.ClientSocket1.Active()) << "Host and Join are offered again";
  ExpectNewGameAgainstTheComputer(joiner);
}

INSTANTIATE_TEST_SUITE_P(Moments, LinkGoesSilent,
                         ::testing::Values(SilentCase{"InTheMenu", Turn::InTheMenu, Then::Waits},
                                           SilentCase{"HostThinks", Turn::Hosts, Then::Waits},
                                           SilentCase{"JoinerThinks", Turn::Joiners, Then::Waits},
                                           SilentCase{"HostFires", Turn::Hosts, Then::Fires},
                                           SilentCase{"JoinerFires", Turn::Joiners, Then::Fires},
                                           SilentCase{"HostLeaves", Turn::Hosts, Then::Leaves},
                                           SilentCase{"JoinerLeaves", Turn::Joiners, Then::Leaves}),
                         [](const auto& info) { return std::string(info.param.name); });

// A player thinks for longer than a silent link goes unnoticed: the peer's system answers every
// probe, so the battle goes on and the next shots land.
TEST_F(SilentLink, IdlePeerIsNeverCut) {
  StartNetworkBattle();
  ASSERT_FALSE(
      PumpUntil([&] { return !reports.empty() || !host.State.Connected || !joiner.State.Connected; }, kNoticed))
      << (reports.empty() ? "" : reports[0]);

  const Point water = CellWhere(host, false);
  Fire(host, water.x, water.y);
  ASSERT_TRUE(PumpUntil([&] { return !joiner.State.WaitTurn; }));
  EXPECT_EQ(*joiner.State.OwnMap, *host.State.EnemyMap) << "the host's shot landed";
  const Point target = CellWhere(joiner, false);
  Fire(joiner, target.x, target.y);
  ASSERT_TRUE(PumpUntil([&] { return !host.State.WaitTurn; }));
  EXPECT_EQ(*host.State.OwnMap, *joiner.State.EnemyMap) << "the joiner's shot landed";
  EXPECT_TRUE(reports.empty());
}

// A host behind a firewall that drops connection attempts instead of refusing them.
TEST_F(SilentLink, JoinThatGetsNoAnswerGivesUpAndNewGameIsAgainstTheComputer) {
  host.ServerSocket1.SetActive(true);
  joiner.ClientSocket1.Port = host.ServerSocket1.LocalPort();
  Silence(joiner.ClientSocket1.Port);
  Click(joiner, 200, 180);  // "KnJNG", the prompt answers 127.0.0.1
  ASSERT_TRUE(joiner.ClientSocket1.Active());
  ASSERT_TRUE(PumpUntil([&] { return !reports.empty(); }, kJoinGivesUp)) << "the join never gave up";
  Noticed("joiner", SecondsSince(silenced));
  EXPECT_EQ(reports, std::vector<std::string>{kTimedOut});
  EXPECT_FALSE(joiner.ClientSocket1.Active()) << "Host and Join are offered again";
  EXPECT_FALSE(joiner.State.Connected);
  EXPECT_FALSE(host.State.Connected);
  ExpectNewGameAgainstTheComputer(joiner);
}

}  // namespace
