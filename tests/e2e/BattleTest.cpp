#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/GameFixture.h"
#include "tests/e2e/GameScreens.h"
#include "tests/netem/BoardOnScreen.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Clicks while the computer fires (every 500 ms) are ignored, so an unmarked cell is clicked again.
constexpr auto kReclickPeriod = 400ms;
// A battle takes as long as the machine lets it; it has stalled when neither side's shot shows
// for this long, forty of the computer's shots.
constexpr auto kStallSpan = 20s;
// Reading the whole own board costs a few milliseconds: done this often while a cell waits.
constexpr auto kOwnBoardPeriod = 200ms;

// The battle runs on the tests' 16-bit screen and on a desktop's 24-bit one, where every click
// goes to the scaled position and every check reads the scaled picture.
// Which copy plays, on what screen.
struct BattleCase {
  ScreenSize screen;
  Copy copy = Copy::kLinux;
};

void PrintTo(const BattleCase& battle, std::ostream* out) {
  *out << CopyName(battle.copy) << " on " << battle.screen.Text();
}

class BattleTest : public GameFixture, public ::testing::WithParamInterface<BattleCase> {
 protected:
  enum class Shot { kMarked, kBattleOver, kNoMark };

  BattleTest()
      : GameFixture(GameOptions{GetParam().screen, false, {}, {}, Desktop::kX, 1, GetParam().copy}),
        won_(ExpectedResultTable(Pictures(), "TableWin")),
        lost_(ExpectedResultTable(Pictures(), "TableLose")),
        ownBoard_(Pictures(), kOwnSeaX) {}

  void SetUp() override {
    if (GetParam().copy == Copy::kWindows && !WindowsCopyBuilt()) {
      GTEST_SKIP() << "the Windows copy is not built (test.sh builds it)";
    }
    GameFixture::SetUp();
  }

  bool TableShown(const XwdImage& screen) const { return won_.Matches(screen) || lost_.Matches(screen); }

  // The computer's shots so far: cells of the own board showing a miss or a wreck.
  int ComputerShots(const XwdImage& screen) const {
    int shots = 0;
    for (const auto& column : ownBoard_.LookAll(screen)) {
      shots += static_cast<int>(std::count_if(
          column.begin(), column.end(), [](CellLook look) { return look == CellLook::Miss || look == CellLook::Hit; }));
    }
    return shots;
  }

  // Clicks the cell until it shows a mark or a result table shows; kNoMark once neither that nor
  // a new shot of the computer's has shown for kStallSpan. A cell marked already, around a sunk
  // ship, is not clicked.
  Shot Shoot(const OpponentCell& cell) {
    std::optional<Clock::time_point> lastClick;
    auto lastProgress = Clock::now();
    auto ownBoardRead = lastProgress;
    while (true) {
      const XwdImage screen = ReadScreen();
      if (TableShown(screen)) return Shot::kBattleOver;
      if (cell.Marked(screen)) return Shot::kMarked;
      const auto now = Clock::now();
      if (now - ownBoardRead >= kOwnBoardPeriod) {
        ownBoardRead = now;
        // Animation can hide a mark for a frame: only a new most counts.
        const int shots = ComputerShots(screen);
        if (shots > computerShots_) {
          computerShots_ = shots;
          lastProgress = now;
        }
      }
      if (now - lastProgress >= kStallSpan) return Shot::kNoMark;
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
  const BoardOnScreen ownBoard_;
  int computerShots_ = 0;
};

TEST_P(BattleTest, BattleAgainstTheComputerEndsWithAResultTableThenExitEndsTheGame) {
  ClickAt(550, 270);
  ASSERT_TRUE(WaitForScreen("the battle screen after a click on KnN, opponent's board bare sea",
                            ExpectedBattleStart(Pictures()), 10s));

  // Row by row, as few shots as it takes whoever wins.
  const auto battleStart = Clock::now();
  Shot shot = Shot::kMarked;
  for (int row = 1; row <= 10 && shot == Shot::kMarked; ++row) {
    // The README shows the battle half-way through.
    if (row == 6 && Game().Geometry().Unscaled()) SaveScreenshot("screenshot");
    for (int column = 1; column <= 10 && shot == Shot::kMarked; ++column) {
      const OpponentCell cell(Pictures(), column, row);
      shot = Shoot(cell);
      ASSERT_NE(shot, Shot::kNoMark)
          << "cell (" << column << ", " << row << ") shows no mark after clicks at (" << cell.ClickX() << ", "
          << cell.ClickY() << "), and the computer's " << computerShots_ << " shots on the own board got no more, for "
          << std::chrono::duration_cast<std::chrono::seconds>(kStallSpan).count() << " s, "
          << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - battleStart).count()
          << " s into the battle; the cell differs " << cell.Differences(ReadScreen()) << "; screen saved as "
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
  RecordProperty("computer_shots", computerShots_);
  RecordProperty("battle_s", static_cast<int>(
                                 std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - battleStart).count()));

  ClickAt(380, 415);
  ASSERT_TRUE(WaitForScreen("the menu after a click on KnOK", ExpectedMenu(Pictures()), 10s));

  ClickAt(550, 370);
  const std::optional<int> status = WaitForGameExit(10s);
  ASSERT_TRUE(status) << "the game still runs 10 s after a click on KnE; screen saved as "
                      << SaveScreenshot("after-exit");
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the game " << DescribeWaitStatus(*status);
}

INSTANTIATE_TEST_SUITE_P(OnScreens, BattleTest,
                         ::testing::Values(BattleCase{{800, 600, 16}}, BattleCase{{1920, 1080, 24}},
                                           BattleCase{{1920, 1080, 24}, Copy::kWindows}),
                         [](const ::testing::TestParamInfo<BattleCase>& info) {
                           return CopyName(info.param.copy) + "_" + info.param.screen.Text();
                         });

}  // namespace
