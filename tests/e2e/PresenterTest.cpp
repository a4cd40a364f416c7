// Both ways of presenting, forced by BROADSIDE_PRESENTER, on a 24-bit screen of another shape than
// the picture's: the picture scaled to fit, black bars above and below, the start-up line naming
// the path taken. On Xvfb the GPU path runs on Mesa's software rasteriser, which it takes only
// when forced.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/GameOnDisplay.h"
#include "tests/e2e/GameScreens.h"
#include "tests/support/PointText.h"

namespace {

using namespace std::chrono_literals;

struct Path {
  const char* presenter;
  const char* named;  // how the start-up line begins
};

void PrintTo(const Path& path, std::ostream* out) { *out << path.presenter; }

class PresenterTest : public ::testing::TestWithParam<Path> {
 protected:
  Artwork artwork_{BROADSIDE_ASSETS_DIR};
};

// Empty when every pixel outside the picture is black.
std::optional<std::string> BarsBlack(const XwdImage& screen, const ScreenGeometry& at) {
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      const bool picture = x >= at.Left() && x < at.Left() + at.Width() && y >= at.Top() && y < at.Top() + at.Height();
      if (!picture && screen.At(x, y) != 0) {
        return PointText(x, y).append(" on a bar is not black");
      }
    }
  }
  return std::nullopt;
}

// The screen point xdotool reports the pointer at.
ScreenPosition PointerOnScreen(GameOnDisplay& game) {
  std::istringstream words(game.Session().XdotoolOutput({"getmouselocation", "--shell"}));
  ScreenPosition at;
  for (std::string line; words >> line;) {
    if (line.starts_with("X=")) at.x = std::stoi(line.substr(2));
    if (line.starts_with("Y=")) at.y = std::stoi(line.substr(2));
  }
  return at;
}

TEST_P(PresenterTest, MenuIsScaledToFitBetweenBlackBars) {
  GameOnDisplay game(
      CurrentTestStem(),
      GameOptions{ScreenSize{1280, 1024, 24}, false, {}, {std::string("BROADSIDE_PRESENTER=") + GetParam().presenter}});
  ASSERT_TRUE(game.WaitForWindow());
  // The game put the pointer at (380, 320) of its picture, through the scale.
  const ScreenPosition pointer = PointerOnScreen(game);
  const ScreenPosition start = game.Geometry().ToPicture(pointer.x, pointer.y);
  EXPECT_EQ(start.x, 380) << "screen x " << pointer.x;
  EXPECT_EQ(start.y, 320) << "screen y " << pointer.y;
  game.MoveTo(790, 590);
  EXPECT_TRUE(game.WaitForScreen("the menu scaled to 1280x960 at (0, 32)", ExpectedMenu(artwork_), 10s));
  EXPECT_EQ(BarsBlack(game.ReadWholeScreen(), game.Geometry()), std::nullopt);
  const std::string output = game.Output();
  EXPECT_NE(output.find(std::string("Presenting: ") + GetParam().named), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Forced, PresenterTest,
                         ::testing::Values(Path{"software", "software, the window's 1280x1024"},
                                           Path{"gpu", "GPU, SDL's opengl renderer"}),
                         [](const ::testing::TestParamInfo<Path>& info) { return std::string(info.param.presenter); });

}  // namespace
