#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/GameOnDisplay.h"
#include "tests/e2e/GameScreens.h"
#include "tests/e2e/PresentCounter.h"
#include "tests/e2e/TempDirectory.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kFloodSeconds = 8;
// Of one core, and frames a second; the sanitizers make every instruction of the sanitized build
// dearer. On a busy machine the game waits for a core as well: the frame floor is scaled by the
// share of the time its main thread ran while it was ready to. A flood that stalls the frames keeps
// that thread busy or blocked, not waiting for a core, and shows as a fraction of either floor: 10
// to 14 a second, or none.
#ifdef BROADSIDE_SANITIZED
constexpr double kMostCores = 1.0;
constexpr double kLeastFps = 30.0;
#else
constexpr double kMostCores = 0.5;
constexpr double kLeastFps = 55.0;
#endif
constexpr std::uint64_t kTenMegabytes = 10u << 20;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Flood {
  const char* name;
  bool gameHosts;  // else the game joins the flooding host, which sends a seed first
  const char* pattern;
  bool failing;  // the pattern fits no message: one box opens
  Copy copy = Copy::kLinux;
};

void PrintTo(const Flood& flood, std::ostream* os) { *os << flood.name; }

// A hostile peer floods the game on loopback, port 101, as fast as the connection takes the bytes.
class PeerFlood : public ::testing::TestWithParam<Flood> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "port 101 needs root";
    if (std::getenv("BROADSIDE_OWN_NETWORK") == nullptr) GTEST_SKIP() << "needs a network namespace of its own";
    if (GetParam().copy == Copy::kWindows && !WindowsCopyBuilt()) {
      GTEST_SKIP() << "the Windows copy is not built (test.sh builds it)";
    }
  }

  // Waits until the flooder's output holds `line`.
  bool FlooderSaid(const std::string& line, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
      if (ReadFile(flooderLog_).find(line) != std::string::npos) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  // Connects the game and the flooder, the game hosting or joining, and lets the flood run a second.
  // The flooder yields the cores to the game: on a busy machine it would otherwise take the game's
  // share and lower its frames with no fault of the game's. Where cores are free it sends as fast.
  void StartFlood(GameOnDisplay& game, const Flood& flood, std::optional<ChildProcess>& flooder) {
    const std::string seconds = std::to_string(kFloodSeconds);
    if (flood.gameHosts) {
      game.ClickAt(200, 80);  // host
      ASSERT_TRUE(game.WaitForScreen("the hosting menu", ExpectedNetworkMenu(artwork_, true, true), 10s));
      flooder.emplace(std::vector<std::string>{"nice", "-n", "10", BROADSIDE_FLOOD_PEER_PATH, "join", "101",
                                               flood.pattern, seconds},
                      std::vector<std::string>{}, flooderLog_);
    } else {
      flooder.emplace(std::vector<std::string>{"nice", "-n", "10", BROADSIDE_FLOOD_PEER_PATH, "host", "101",
                                               flood.pattern, seconds, "5"},
                      std::vector<std::string>{}, flooderLog_);
      ASSERT_TRUE(FlooderSaid("listening", 10s));
      game.ClickAt(200, 180);  // join: the address prompt opens
      ASSERT_TRUE(game.WaitForScreen("the address prompt", BoxOpen, 10s));
      game.Xdotool({"type", "--delay", "20", "127.0.0.1"});
      game.Xdotool({"key", "Return"});
    }
    ASSERT_TRUE(FlooderSaid("flooding", 10s)) << ReadFile(flooderLog_);
    std::this_thread::sleep_for(1s);
  }

  // Frames and CPU over three seconds of the flood. The Windows copy's presents are not counted
  // (the counter wraps Linux's SDL): its CPU shows a stalled loop as well.
  void ExpectFramesGoOn(GameOnDisplay& game, const Flood& flood) {
    const bool countsFrames = flood.copy == Copy::kLinux;
    const auto t0 = Clock::now();
    const std::uint64_t presents0 = PresentsCounted(counter_);
    const double cpu0 = CpuSeconds(game.Pid());
    const Scheduling scheduled0 = MainThreadScheduling(game.Pid());
    std::this_thread::sleep_for(3s);
    const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
    const double fps = static_cast<double>(PresentsCounted(counter_) - presents0) / elapsed;
    const double cores = (CpuSeconds(game.Pid()) - cpu0) / elapsed;
    const Scheduling scheduled = MainThreadScheduling(game.Pid());
    const double ran = scheduled.runningSeconds - scheduled0.runningSeconds;
    const double waited = scheduled.waitingSeconds - scheduled0.waitingSeconds;
    const double share = ran + waited > 0 ? ran / (ran + waited) : 1.0;
    RecordProperty("cores", std::to_string(cores));
    EXPECT_LT(cores, kMostCores) << flood.name;
    if (!countsFrames) return;
    RecordProperty("fps", std::to_string(fps));
    RecordProperty("ran_share", std::to_string(share));
    EXPECT_GE(fps, kLeastFps * share) << flood.name << ": the floor is " << kLeastFps << " fps times " << share
                                      << ", the share of the time the game's main thread ran while ready to";
  }

  // A flood that fits no message opens one error box, which a stranger's connection does not hold
  // up and which closes at once, and no box comes back in the player's way straight after.
  void ExpectOneBoxThatClosesAtOnce(GameOnDisplay& game) {
    ASSERT_TRUE(game.WaitForScreen(
        "one error box",
        [](const XwdImage& s) -> std::optional<std::string> {
          if (BoxShown(s)) return std::nullopt;
          return "no message box";
        },
        2s));
    // With the box open the game still accepts a second connection, and closes it: the stranger's
    // sends fail at once instead of filling a queue that nobody reads.
    const std::string strangerLog = stem_ + ".stranger.log";
    std::filesystem::remove(strangerLog);
    ChildProcess stranger({BROADSIDE_FLOOD_PEER_PATH, "join", "101", "letter", "3"}, {}, strangerLog);
    const std::optional<int> strangerEnd = stranger.WaitForExit(2s);
    ASSERT_TRUE(strangerEnd) << "the second connection was not closed";
    EXPECT_NE(ReadFile(strangerLog).find("flood_peer: send"), std::string::npos) << ReadFile(strangerLog);
    EXPECT_TRUE(BoxShown(game.ReadScreen())) << "still one box, open";
    game.Xdotool({"key", "Return"});
    EXPECT_TRUE(game.WaitForScreen(
        "the box closed at once",
        [](const XwdImage& s) -> std::optional<std::string> {
          if (!BoxShown(s)) return std::nullopt;
          return "the box is still open";
        },
        1s));
    for (int i = 0; i < 10; ++i) {
      std::this_thread::sleep_for(100ms);
      EXPECT_FALSE(BoxShown(game.ReadScreen())) << "a box came back";
    }
  }

  Artwork artwork_{BROADSIDE_ASSETS_DIR};
  // Names the logs and screenshots the test leaves behind.
  std::string stem_ = std::string("PeerFlood.") + GetParam().name;
  TempDirectory scratch_;
  std::string counter_ = (scratch_.Path() / "presents").string();
  std::string flooderLog_ = stem_ + ".flooder.log";
};

TEST_P(PeerFlood, FramesGoOnAndTheOneBoxClosesAtOnce) {
  const Flood flood = GetParam();
  std::filesystem::remove(flooderLog_);
  GameOptions options;
  if (flood.copy == Copy::kWindows) {
    // Wine gives a 16-bit screen 15-bit windows: the Windows copy plays on a 24-bit one.
    options.screen = {800, 600, 24};
    options.copy = Copy::kWindows;
  } else {
    options.environment = PresentCounterEnvironment(counter_);
  }
  GameOnDisplay game(stem_, options);
  ASSERT_TRUE(game.WaitForWindow());

  std::optional<ChildProcess> flooder;
  ASSERT_NO_FATAL_FAILURE(StartFlood(game, flood, flooder));
  ExpectFramesGoOn(game, flood);
  if (flood.failing) {
    ASSERT_NO_FATAL_FAILURE(ExpectOneBoxThatClosesAtOnce(game));
  } else {
    EXPECT_FALSE(BoxShown(game.ReadScreen()));
  }

  ASSERT_TRUE(flooder->WaitForExit(std::chrono::seconds(kFloodSeconds + 10)));
  const std::string said = ReadFile(flooderLog_);
  const std::size_t at = said.find("sent ");
  ASSERT_NE(at, std::string::npos) << said;
  EXPECT_GE(std::stoull(said.substr(at + 5)), kTenMegabytes) << "the game took less than 10 MB of the flood";
  EXPECT_FALSE(game.WaitForExit(0ms)) << "the game ended";
  EXPECT_LT(std::filesystem::file_size(game.LogPath()), 64u << 10) << "the log stays short";
}

INSTANTIATE_TEST_SUITE_P(Floods, PeerFlood,
                         ::testing::Values(Flood{"stars_to_a_joiner", false, "star", false},
                                           Flood{"random_bytes_to_a_host", true, "random", true},
                                           Flood{"one_letter_to_a_host", true, "letter", true},
                                           Flood{"stars_to_a_windows_joiner", false, "star", false, Copy::kWindows},
                                           Flood{"random_bytes_to_a_windows_host", true, "random", true,
                                                 Copy::kWindows},
                                           Flood{"one_letter_to_a_windows_host", true, "letter", true, Copy::kWindows}),
                         [](const ::testing::TestParamInfo<Flood>& info) { return std::string(info.param.name); });

}  // namespace
