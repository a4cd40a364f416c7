// The game on the desktops players run besides a plain X server, at 1920x1080: weston as a native
// Wayland client with either presenter and as an X client of its XWayland, and an X screen of 30
// bits. Each shows the menu exactly, full screen; on weston a click lands where it is made, starts
// a battle, and Exit ends the game. With no display at all the game says so and ends at once.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/DisplayLock.h"
#include "tests/e2e/GameOnDisplay.h"
#include "tests/e2e/GameScreens.h"
#include "tests/e2e/TempDirectory.h"
#include "tests/e2e/WaylandLeaks.h"

namespace {

using namespace std::chrono_literals;

constexpr ScreenSize kDesktopScreen{1920, 1080, 24};

struct Stack {
  const char* name;
  Desktop desktop;
  const char* presenter;   // BROADSIDE_PRESENTER, "" for the game's own choice
  const char* presenting;  // how the start-up line goes on after "Presenting: "
};

void PrintTo(const Stack& stack, std::ostream* out) { *out << stack.name; }

GameOptions OptionsFor(const Stack& stack) {
  // Mesa's llvmpipe, forced, would take every core from the tests running beside this one.
  GameOptions options{kDesktopScreen, false, {}, {"LP_NUM_THREADS=0"}, stack.desktop};
  if (stack.desktop == Desktop::kWayland) {
    for (std::string& variable : WaylandClientVariables()) options.environment.push_back(std::move(variable));
  }
  if (*stack.presenter != '\0') options.environment.push_back(std::string("BROADSIDE_PRESENTER=") + stack.presenter);
  return options;
}

// Clicks `at` until the screen shows `expected`, waiting after each click for it to show before
// clicking again (the same point may be a button of the screen it brings); records a failure when
// it never shows. A click may find the game not taking it yet.
bool ClickUntilShown(GameOnDisplay& game, ScreenPosition at, const std::string& what, const ExpectedScreen& expected) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < deadline) {
    game.ClickAt(at.x, at.y);
    const auto given = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < given) {
      if (expected.Matches(game.ReadScreen())) return true;
      std::this_thread::sleep_for(50ms);
    }
  }
  return game.WaitForScreen(what, expected, 1s);
}

// The menu with the pointer parked off the picture, once the window is full screen: the pointer is
// moved there until it shows so, as a motion outside a window smaller than the screen goes nowhere.
bool MenuShown(GameOnDisplay& game, Artwork& artwork) {
  const ExpectedScreen menu = ExpectedMenu(artwork);
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  do {
    game.MoveTo(790, 590);
    std::this_thread::sleep_for(100ms);
  } while (!menu.Matches(game.ReadScreen()) && std::chrono::steady_clock::now() < deadline);
  return game.WaitForScreen("the menu full screen, scaled to 1440x1080", menu, 1s);
}

class DesktopStacksTest : public ::testing::TestWithParam<Stack> {
 protected:
  Artwork artwork_{BROADSIDE_ASSETS_DIR};
};

TEST_P(DesktopStacksTest, MenuIsExactAClickStartsABattleAndExitEndsTheGame) {
  GameOnDisplay game(CurrentTestStem(), OptionsFor(GetParam()));
  ASSERT_TRUE(game.WaitForWindow());
  ASSERT_TRUE(MenuShown(game, artwork_));
  const std::string output = game.Output();
  EXPECT_NE(output.find(std::string("Presenting: ") + GetParam().presenting), std::string::npos) << output;

  game.ClickAt(550, 270);
  ASSERT_TRUE(game.WaitForScreen("the battle screen after a click on KnN", ExpectedBattleStart(artwork_), 10s));
  // KnMenu takes no click while the computer, which may have won the first shot, fires.
  ASSERT_TRUE(ClickUntilShown(game, {170, 172}, "the menu after clicks on KnMenu", ExpectedMenu(artwork_)));
  game.ClickAt(550, 370);
  const std::optional<int> status = game.WaitForExit(10s);
  ASSERT_TRUE(status) << "the game still runs 10 s after a click on KnE; screen saved as "
                      << game.SaveScreenshot("after-exit");
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the game " << DescribeWaitStatus(*status);
}

INSTANTIATE_TEST_SUITE_P(Weston, DesktopStacksTest,
                         ::testing::Values(Stack{"WaylandSoftware", Desktop::kWayland, "",
                                                 "software, Wayland shared memory of the window's 1920x1080"},
                                           Stack{"WaylandGpu", Desktop::kWayland, "gpu", "GPU, SDL's opengl renderer"},
                                           Stack{"XWayland", Desktop::kXWayland, "",
                                                 "software, the window's 1920x1080"}),
                         [](const ::testing::TestParamInfo<Stack>& info) { return std::string(info.param.name); });

struct Manager {
  const char* name;
  Desktop desktop;
  bool openbox;
};

void PrintTo(const Manager& manager, std::ostream* out) { *out << manager.name; }

class FullScreenTest : public ::testing::TestWithParam<Manager> {
 protected:
  Artwork artwork_{BROADSIDE_ASSETS_DIR};
};

// A manager may drop the full-screen state of its own accord (weston's XWayland did, in one start
// of twenty); here it is told to, as the player's window manager could be.
TEST_P(FullScreenTest, AWindowTakenOutOfFullScreenGoesBackToIt) {
  GameOnDisplay game(CurrentTestStem(), GameOptions{kDesktopScreen, GetParam().openbox, {}, {}, GetParam().desktop});
  ASSERT_TRUE(game.WaitForWindow());
  ASSERT_TRUE(MenuShown(game, artwork_));
  const std::string log = game.Session().Directory() + "/wmctrl.log";
  const std::string leave = "wmctrl -i -r \"$(xdotool search --name Broadside | head -n 1)\" -b remove,fullscreen";
  ASSERT_EQ(RunToEnd({"sh", "-c", leave}, {"DISPLAY=" + game.DesktopXDisplay()}, log, 10s), 0);
  // Time for the manager to shrink the window, or the game's request to come first.
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(game.WaitForScreen("the menu full screen again", ExpectedMenu(artwork_), 10s));
}

INSTANTIATE_TEST_SUITE_P(Managers, FullScreenTest,
                         ::testing::Values(Manager{"XWayland", Desktop::kXWayland, false},
                                           Manager{"Openbox", Desktop::kX, true}),
                         [](const ::testing::TestParamInfo<Manager>& info) { return std::string(info.param.name); });

TEST(DeepColourTest, MenuAndBattleAreExactOnAThirtyBitScreen) {
  Artwork artwork(BROADSIDE_ASSETS_DIR);
  GameOnDisplay game(CurrentTestStem(), GameOptions{ScreenSize{1920, 1080, 30}, false, {}, {}, Desktop::kX});
  ASSERT_TRUE(game.WaitForWindow());
  ASSERT_TRUE(MenuShown(game, artwork));
  // Frames change only in part from here on: what changed must reach the screen as well.
  game.ClickAt(550, 270);
  EXPECT_TRUE(game.WaitForScreen("the battle screen after a click on KnN", ExpectedBattleStart(artwork), 10s));
  EXPECT_NE(game.Output().find("Presenting: software"), std::string::npos) << game.Output();
}

struct NoDisplay {
  std::string display;
  std::string message;
};

TEST(NoDisplayTest, TheGameSaysSoAndEndsWithStatusOne) {
  // A number no server may take while the lock is held: a display named that nobody serves.
  const DisplayLock unserved;
  // No Wayland socket where one would be looked for, no driver named.
  for (const NoDisplay& c :
       {NoDisplay{"", "no display: DISPLAY is not set and WAYLAND_DISPLAY is not set"},
        NoDisplay{unserved.Display(), "no display: DISPLAY=" + unserved.Display() + " cannot be opened"}}) {
    const TempDirectory runtime;
    const std::string log = CurrentTestStem() + ".game.log";
    std::filesystem::remove(log);
    ChildProcess game({BROADSIDE_GAME_PATH},
                      {"DISPLAY=" + c.display, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy",
                       "XDG_RUNTIME_DIR=" + runtime.Path().string()},
                      log);
    const auto start = std::chrono::steady_clock::now();
    const std::optional<int> status = game.WaitForExit(10s);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(status) << "the game still runs 10 s later, with DISPLAY=" << c.display;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "the game " << DescribeWaitStatus(*status);
    std::ifstream file(log);
    const std::string output{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    if (c.display.empty()) RecordProperty("end_ms", static_cast<int>(took.count()));
  }
}

}  // namespace
