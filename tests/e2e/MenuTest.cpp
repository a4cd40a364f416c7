#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/e2e/GameFixture.h"
#include "tests/e2e/GameScreens.h"
#include "tests/support/PointText.h"

namespace {

using namespace std::chrono_literals;
using MenuTest = GameFixture;

// Where the pointer picture can stand before the test first moves the pointer: the game puts the
// pointer at (380, 320), and a fresh server may report its own centre, (400, 300), first.
constexpr Rect kStartPointerPicture{405, 295, 63, 58};

TEST_F(MenuTest, FirstScreenIsTheMenuWithItsFourButtonsAtRest) {
  ExpectedScreen menu = ExpectedMenu(Pictures());
  menu.Ignore(kStartPointerPicture);
  EXPECT_TRUE(WaitForScreen("the menu: BackG with KnN, KnE, KnCNG and KnJNG at rest", menu, 10s));
  // The README shows this screen.
  SaveScreenshot("screenshot");
}

TEST_F(MenuTest, FrameRateLineIsWrittenInBlack) {
  const Rect firstCharacters{kFrameRateText.x, kFrameRateText.y, 20, kFrameRateText.height};
  const BmpImage& background = Pictures().Picture("BackG");
  for (int y = firstCharacters.y; y < firstCharacters.y + firstCharacters.height; ++y) {
    for (int x = firstCharacters.x; x < firstCharacters.x + firstCharacters.width; ++x) {
      ASSERT_NE(ToRgb565(background.At(x, y)), 0)
          << "BackG is black itself at (" << x << ", " << y << "): the text could not be told apart";
    }
  }
  EXPECT_TRUE(WaitForScreen(
      "black text of the frame-rate line at (50, 570)",
      [&](const XwdImage& screen) -> std::optional<std::string> {
        if (AnyPixelEquals(screen, firstCharacters, 0)) return std::nullopt;
        return "no black pixel in its first characters";
      },
      10s));
}

struct PointerCase {
  int x;
  int y;
  const char* where;
};

// The picture is drawn at (x + 25, y - 5) and clipped at the screen's edges.
constexpr PointerCase kPointerCases[] = {
    {300, 400, "in the open, picture at (325, 395)"},
    {0, 0, "at the top-left corner, top 5 rows of the picture cut off"},
    {760, 590, "near the bottom-right corner, picture clipped on two sides"},
    {780, 300, "at x 780, picture wholly off the right edge"},
};

TEST_F(MenuTest, PointerPictureFollowsThePointer) {
  for (const PointerCase& pointer : kPointerCases) {
    SCOPED_TRACE(pointer.where);
    Xdotool({"mousemove", std::to_string(pointer.x), std::to_string(pointer.y)});
    ExpectedScreen menu = ExpectedMenu(Pictures());
    DrawPointer(menu, Pictures(), pointer.x, pointer.y);
    EXPECT_TRUE(WaitForScreen(
        std::string("the menu with the pointer picture for the pointer at ").append(PointText(pointer.x, pointer.y)),
        menu, 10s));
  }
}

TEST_F(MenuTest, AnyMouseButtonPressesAButton) {
  Xdotool({"mousemove", "550", "270", "sleep", "0.03", "mousedown", "3", "sleep", "0.03", "mouseup", "3", "sleep",
           "0.05", "mousemove", "790", "590"});
  EXPECT_TRUE(WaitForScreen("the battle screen after a right click on KnN", ExpectedBattleStart(Pictures()), 10s));
}

// The second click of a double click lands on what its first one uncovered: here "KnE" under the
// prompt's Cancel. It must not reach it. The pointer then moves into the open, and the menu with
// the pointer there shows once every click before the move was handled.
TEST_F(MenuTest, DoubleClickOnThePromptsCancelDoesNotExitThroughTheButtonBeneath) {
  const ExpectedScreen menu = ExpectedMenu(Pictures());
  ClickAt(200, 180);  // "KnJNG": the address prompt opens over the menu
  ASSERT_TRUE(WaitForScreen(
      "the address prompt over the menu",
      [&menu](const XwdImage& screen) -> std::optional<std::string> {
        if (menu.Matches(screen)) return "the bare menu";
        return std::nullopt;
      },
      10s));
  DoubleClickAt(545, 348);  // the lower half of Cancel; "KnE" lies beneath
  Xdotool({"mousemove", "300", "500"});
  ExpectedScreen after = ExpectedMenu(Pictures());
  DrawPointer(after, Pictures(), 300, 500);
  EXPECT_TRUE(WaitForScreen("the menu, the prompt closed and the game still running", after, 10s));
  EXPECT_FALSE(WaitForGameExit(std::chrono::milliseconds(0)));
}

}  // namespace
