#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/GameFixture.h"
#include "tests/e2e/GameScreens.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Clicks while the computer fires (every 500 ms) are ignored, so an unmarked cell is clicked again.
constexpr auto kReclickPeriod = 400ms;
// The computer keeps the turn while it hits: at most 20 hits of 500 ms each.
constexpr auto kCellTimeout = 20s;
constexpr auto kBattleTimeout = 95s;

// The battle runs on the tests' 16-bit screen and on a desktop's 24-bit one, where every click
// goes to the scaled position and every check reads the scaled picture.
class BattleTest : public GameFixture, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  enum class Shot { kMarked, kBattleOver, kNoMark };

  BattleTest()
      : GameFixture(GameOptions{GetParam(), false, {}, {}}),
        won_(ExpectedResultTable(Pictures(), "TableWin")),
        lost_(ExpectedResultTable(Pictures(), "TableLose")) {}

  bool TableShown(const XwdImage& screen) const {
    return won_.Matches(screen) || lost_.Matches(screen);
  }

  // Clicks the cell until it shows a mark or a result table shows, at most until `deadline`.
  // A cell marked already, around a sunk ship, is not clicked.
  Shot Shoot(const OpponentCell& cell, Clock::time_point deadline) {
    std::optional<Clock::time_point> lastClick;
    while (true) {
      const XwdImage screen = ReadScreen();
      if (TableShown(screen)) return Shot::kBattleOver;
      if (cell.Marked(screen)) return Shot::kMarked;
      const auto now = Clock::now();
      if (now >= deadline) return Shot::kNoMark;
      if (!lastClick || now - *lastClick >= kReclickPeriod) {
        ClickAt(cell.ClickX(), cell.ClickY());
        lastClick = now;
      } else {
        std::this_thread::sleep_for(20ms);
      }
    }
  }

  const ExpectedScreen won_;
  const ExpectedScreen lost_;
};

TEST_P(BattleTest, BattleAgainstTheComputerEndsWithAResultTableThenExitEndsTheGame) {
  ClickAt(550, 270);
  ASSERT_TRUE(WaitForScreen("the battle screen after a click on KnN, opponent's board bare sea",
                            ExpectedBattleStart(Pictures()), 10s));

  // Row by row, as few shots as it takes whoever wins.
  const auto battleDeadline = Clock::now() + kBattleTimeout;
  Shot shot = Shot::kMarked;
  for (int row = 1; row <= 10 && shot == Shot::kMarked; ++row) {
    // The README shows the battle half-way through.
    if (row == 6 && Game().Geometry().Unscaled()) SaveScreenshot("screenshot");
    for (int column = 1; column <= 10 && shot == Shot::kMarked; ++column) {
      const OpponentCell cell(Pictures(), column, row);
      shot = Shoot(cell, std::min(Clock::now() + kCellTimeout, battleDeadline));
      ASSERT_NE(shot, Shot::kNoMark)
          << "cell (" << column << ", " << row << ") shows no mark after clicks at ("
          << cell.ClickX() << ", " << cell.ClickY() << "); screen saved as "
          << SaveScreenshot("unmarked-cell");
    }
  }
  ASSERT_TRUE(WaitForScreen(
      "TableWin or TableLose with KnOK, once every cell of the opponent's board was shot",
      [this](const XwdImage& screen) -> std::optional<std::string> {
        if (TableShown(screen)) return std::nullopt;
        return "TableWin: " + won_.Mismatch(screen).value_or("-") +
               "; TableLose: " + lost_.Mismatch(screen).value_or("-");
      },
      5s));
  RecordProperty("result", won_.Matches(ReadScreen()) ? "won" : "lost");

  ClickAt(380, 415);
  ASSERT_TRUE(WaitForScreen("the menu after a click on KnOK", ExpectedMenu(Pictures()), 10s));

  ClickAt(550, 370);
  const std::optional<int> status = WaitForGameExit(10s);
  ASSERT_TRUE(status) << "the game still runs 10 s after a click on KnE; screen saved as "
                      << SaveScreenshot("after-exit");
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
      << "the game " << DescribeWaitStatus(*status);
}

INSTANTIATE_TEST_SUITE_P(OnScreens, BattleTest,
                         ::testing::Values(ScreenSize{800, 600, 16}, ScreenSize{1920, 1080, 24}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return info.param.Text(); });

}  // namespace
