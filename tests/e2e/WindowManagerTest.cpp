// The game under a real window manager (openbox): no frames while another window has the focus or
// while it is minimised (but the last frame shown again where another window uncovers it), frames
// again once it is active; a close from the manager ends it at once.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/GameOnDisplay.h"
#include "tests/e2e/GameScreens.h"
#include "tests/e2e/PresentCounter.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A game that has not ended by then hangs. How fast it ends (about 100 ms, most of it the audio
// device draining) is measured by bench/measure-running-game.sh, not here: a loaded machine
// stretches it.
constexpr auto kHangLimit = 10s;
// A frame timer that stalls delivers no frame for this long; a slow machine still delivers some.
// The span is as long as the start's: on a loaded machine the window manager may take seconds to
// hand a new window the focus, and the game draws only while it has it.
constexpr auto kFrameStall = 20s;
// While inactive the game may wake to serve sockets and timers, but no more than this.
constexpr double kInactiveCpuLimit = 0.02;

// The counter's file for the running test, none there yet.
std::string FreshCounterFile() {
  const std::string path = std::filesystem::absolute(CurrentTestStem() + ".presents").string();
  std::filesystem::remove(path);
  return path;
}

class WindowManagerTest : public ::testing::Test {
 protected:
  WindowManagerTest()
      : counter_(FreshCounterFile()),
        game_(CurrentTestStem(), GameOptions{ScreenSize{}, true, {}, PresentCounterEnvironment(counter_)}) {}

  void SetUp() override { ASSERT_TRUE(game_.WaitForWindow()); }

  std::uint64_t Presents() const { return PresentsCounted(counter_); }

  // Whether 20 more frames come, each within kFrameStall of the one before.
  bool FramesCome() const {
    std::uint64_t seen = Presents();
    const std::uint64_t wanted = seen + 20;
    auto deadline = Clock::now() + kFrameStall;
    while (seen < wanted) {
      if (Clock::now() >= deadline) return false;
      std::this_thread::sleep_for(20ms);
      if (const std::uint64_t now = Presents(); now != seen) {
        seen = now;
        deadline = Clock::now() + kFrameStall;
      }
    }
    return true;
  }

  // Waits up to kHangLimit for the frames to stop (no frame for 300 ms), then checks that none
  // comes for 2 s and that the game used next to no CPU meanwhile.
  void ExpectNoFrames(const std::string& why) {
    std::uint64_t last = Presents();
    const auto deadline = Clock::now() + kHangLimit;
    for (std::this_thread::sleep_for(300ms); Presents() != last && Clock::now() < deadline;
         std::this_thread::sleep_for(300ms)) {
      last = Presents();
    }
    const double cpuBefore = CpuSeconds(game_.Pid());
    const std::uint64_t before = Presents();
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(Presents(), before) << "frames while " << why;
    EXPECT_LT((CpuSeconds(game_.Pid()) - cpuBefore) / 2.0, kInactiveCpuLimit) << "share of a core while " << why;
  }

  int OnDisplay(const std::vector<std::string>& argv) { return game_.Session().RunOnDisplay(argv); }
  Artwork& Pictures() { return artwork_; }

  Artwork artwork_{BROADSIDE_ASSETS_DIR};
  std::string counter_;
  GameOnDisplay game_;
};

TEST_F(WindowManagerTest, InactiveWindowDrawsNothingUntilItIsActiveAgain) {
  ASSERT_TRUE(FramesCome()) << "no frames from the active game";
  // Frames come once the game has placed the pointer at its start; this takes it off the picture.
  game_.MoveTo(790, 590);

  const auto other = game_.Session().StartOnDisplay({"xmessage", "-geometry", "+100+100", "Another window"});
  ExpectNoFrames("another window has the focus");
  // Moved away, the other window uncovers part of the game's, which shows its last frame again.
  ASSERT_EQ(OnDisplay({"xdotool", "search", "--class", "xmessage", "windowmove", "500", "450"}), 0);
  ExpectedScreen uncovered = ExpectedMenu(Pictures());
  uncovered.Ignore({450, 400, 350, 200});
  EXPECT_TRUE(game_.WaitForScreen("the menu where the other window was", uncovered, 5s));

  ASSERT_EQ(OnDisplay({"wmctrl", "-a", "Broadside"}), 0);
  EXPECT_TRUE(FramesCome()) << "no frames once the game has the focus again";

  ASSERT_EQ(OnDisplay({"xdotool", "search", "--name", "Broadside", "windowminimize"}), 0);
  ExpectNoFrames("the game is minimised");
  ASSERT_EQ(OnDisplay({"wmctrl", "-a", "Broadside"}), 0);
  EXPECT_TRUE(FramesCome()) << "no frames once the game is restored";
  EXPECT_TRUE(game_.WaitForScreen("the menu again after the game was restored", ExpectedMenu(Pictures()), 10s));
}

// How the game is told to end: timing starts just before the last step.
enum class Ending { kManagerClose, kAltF4, kExitButton };

std::string Name(Ending ending) {
  switch (ending) {
    case Ending::kManagerClose:
      return "WmctrlClose";
    case Ending::kAltF4:
      return "AltF4";
    case Ending::kExitButton:
      return "ExitButton";
  }
  return "Unknown";
}

void PrintTo(Ending ending, std::ostream* out) { *out << Name(ending); }

class ClosingTest : public WindowManagerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(ClosingTest, GameEndsWithStatusZero) {
  ASSERT_TRUE(FramesCome());
  Clock::time_point start;
  switch (GetParam()) {
    case Ending::kManagerClose:
      start = Clock::now();
      ASSERT_EQ(OnDisplay({"wmctrl", "-c", "Broadside"}), 0);
      break;
    case Ending::kAltF4:
      start = Clock::now();
      game_.Xdotool({"key", "alt+F4"});
      break;
    case Ending::kExitButton:
      game_.MoveTo(550, 370);
      game_.Xdotool({"mousedown", "1", "sleep", "0.1"});
      start = Clock::now();
      game_.Xdotool({"mouseup", "1"});
      break;
  }
  const std::optional<int> status = game_.WaitForExit(kHangLimit);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  ASSERT_TRUE(status) << "the game still runs " << took.count() << " ms later";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the game " << DescribeWaitStatus(*status);
  RecordProperty("end_ms", static_cast<int>(took.count()));
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTest,
                         ::testing::Values(Ending::kManagerClose, Ending::kAltF4, Ending::kExitButton),
                         [](const ::testing::TestParamInfo<Ending>& info) { return Name(info.param); });

}  // namespace
