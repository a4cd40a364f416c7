// The game as a native Wayland client of a scaled output on a 1920x1080 screen: weston's 960x540
// logical pixels at scale 2, and kwin's 1280x720 at 1.5 (a fractional scale, which kwin offers to
// clients). The menu and a battle show, every pixel of the screen, what a 1920x1080 X screen
// shows; the pointer picture follows the pointer to the very pixel, and clicks land there.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/GameOnDisplay.h"
#include "tests/e2e/GameScreens.h"
#include "tests/e2e/WaylandLeaks.h"

namespace {

using namespace std::chrono_literals;

struct Scaled {
  const char* name;
  Desktop desktop;
  double scale;
  const char* presenting;  // how the start-up line goes on after "Presenting: "
  // Picture points to put the pointer on, whose pointer picture must show at the very pixel.
  std::vector<Point> pointerPoints;
};

// On weston, points on both kinds of screen pixel, even and odd: two screen pixels make one logical
// pixel, and only the compositor's precise position tells them apart.
const std::vector<Point> kEvenAndOdd{{300, 420}, {301, 421}, {302, 422}, {303, 423}, {304, 424}, {305, 425}};
// Nested kwin hands clients the pointer in whole logical pixels, each 1.5 screen pixels wide: only
// where a logical pixel begins on a screen pixel (screen positions divisible by 3) is that one known.
const std::vector<Point> kWholeLogicalPixels{{300, 420}, {310, 430}, {310, 420}};

void PrintTo(const Scaled& scaled, std::ostream* out) { *out << scaled.name; }

class ScaledDesktopTest : public ::testing::TestWithParam<Scaled> {};

TEST_P(ScaledDesktopTest, MenuAndBattleShowTheScreensOwnPixelsAndClicksLandOnThem) {
  Artwork artwork(BROADSIDE_ASSETS_DIR);
  GameOnDisplay game(
      CurrentTestStem(),
      GameOptions{
          ScreenSize{1920, 1080, 24}, false, {}, WaylandClientVariables(), GetParam().desktop, GetParam().scale});
  ASSERT_TRUE(game.WaitForWindow());
  for (const Point& p : GetParam().pointerPoints) {
    game.MoveTo(p.x, p.y);
    ExpectedScreen menu = ExpectedMenu(artwork);
    DrawPointer(menu, artwork, p.x, p.y);
    const ScreenPosition on = game.Geometry().ToScreen(p.x, p.y);
    ASSERT_TRUE(game.WaitForWholeScreen("the menu with the pointer at picture (" + std::to_string(p.x) + ", " +
                                            std::to_string(p.y) + "), screen (" + std::to_string(on.x) + ", " +
                                            std::to_string(on.y) + ")",
                                        menu, 10s));
  }
  EXPECT_NE(game.Output().find(std::string("Presenting: ") + GetParam().presenting), std::string::npos)
      << game.Output();

  game.ClickAt(550, 270);
  ASSERT_TRUE(game.WaitForWholeScreen("the battle screen after a click on KnN", ExpectedBattleStart(artwork), 10s));
  // The computer may fire first, and clicks wait until its turn ends.
  const OpponentCell cell(artwork, 4, 7);
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!cell.Marked(game.ReadScreen()) && std::chrono::steady_clock::now() < deadline) {
    game.ClickAt(cell.ClickX(), cell.ClickY());
    std::this_thread::sleep_for(400ms);
  }
  ASSERT_TRUE(cell.Marked(game.ReadScreen()))
      << "cell (4, 7) shows no shot; screen saved as " << game.SaveScreenshot("unmarked");
  // Water there is a miss, or the ring of a one-cell ship sunk beside it, which then shows a wreck:
  // around water nothing else may be marked. A wreck shows only where a shot hit, and when it sinks
  // a one-cell ship its ring is marked, so its neighbours are not looked at then.
  if (cell.ShowsWater(game.ReadScreen())) {
    for (int column = 3; column <= 5; ++column) {
      for (int row = 6; row <= 8; ++row) {
        if (column == 4 && row == 7) continue;
        EXPECT_FALSE(OpponentCell(artwork, column, row).Marked(game.ReadScreen()))
            << "cell (" << column << ", " << row << ") beside the one shot is marked";
      }
    }
  }
  const auto menuBy = std::chrono::steady_clock::now() + 20s;
  while (!ExpectedMenu(artwork).Matches(game.ReadScreen()) && std::chrono::steady_clock::now() < menuBy) {
    game.ClickAt(170, 172);
    std::this_thread::sleep_for(400ms);
  }
  ASSERT_TRUE(game.WaitForWholeScreen("the menu after a click on KnMenu", ExpectedMenu(artwork), 5s));
  game.ClickAt(550, 370);
  const std::optional<int> status = game.WaitForExit(10s);
  ASSERT_TRUE(status) << "the game still runs 10 s after a click on KnE";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the game " << DescribeWaitStatus(*status);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ScaledDesktopTest,
    ::testing::Values(Scaled{"WestonAtTwo", Desktop::kWayland, 2,
                             "software, Wayland shared memory of the window's 1920x1080 pixels (960x540 at scale 2), "
                             "picture 1440x1080",
                             kEvenAndOdd},
                      Scaled{"KwinAtOneAndAHalf", Desktop::kKwin, 1.5,
                             "software, Wayland shared memory of the window's 1920x1080 pixels (1280x720 at scale 1.5 "
                             "through a viewport), picture 1440x1080",
                             kWholeLogicalPixels}),
    [](const ::testing::TestParamInfo<Scaled>& info) { return std::string(info.param.name); });

}  // namespace
