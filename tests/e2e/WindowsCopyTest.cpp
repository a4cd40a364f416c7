// The Windows copy under Wine shows the menu exactly as the Linux copy does on the same kind of
// screen, to every bit of every pixel. Skipped unless test.sh has cross-built it. On a desktop of
// 24 bits only: Windows 8 and later run no other, and Wine gives a 16-bit X screen 15-bit windows.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/GameOnDisplay.h"
#include "tests/e2e/GameScreens.h"

namespace {

using namespace std::chrono_literals;

// The pixels of an XWD screen file, with what it takes to find one.
class ScreenBytes {
 public:
  explicit ScreenBytes(const std::string& file) : file_(file.begin(), file.end()) {
    pixelsAt_ = Field(kHeaderSize) + Field(kColours) * kColourEntrySize;
    bytesPerLine_ = Field(kBytesPerLine);
    bytesPerPixel_ = Field(kBitsPerPixel) / 8;
  }
  int Width() const { return static_cast<int>(Field(kWidth)); }
  int Height() const { return static_cast<int>(Field(kHeight)); }
  // The bytes of the pixel at (x, y) as the server keeps them, in one number.
  std::uint32_t Pixel(int x, int y) const {
    const std::size_t at = pixelsAt_ + bytesPerLine_ * static_cast<std::size_t>(y) + bytesPerPixel_ * x;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytesPerPixel_; ++i) value = value << 8 | file_.at(at + i);
    return value;
  }

 private:
  static constexpr std::size_t kHeaderSize = 0, kWidth = 4, kHeight = 5, kBitsPerPixel = 11, kBytesPerLine = 12,
                               kColours = 19, kColourEntrySize = 12;
  std::size_t Field(std::size_t index) const {
    std::size_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | file_.at(index * 4 + i);
    return value;
  }

  std::vector<unsigned char> file_;
  std::size_t pixelsAt_ = 0;
  std::size_t bytesPerLine_ = 0;
  std::size_t bytesPerPixel_ = 0;
};

// The menu with the pointer's picture off the screen, as the game shows it once it settles.
std::unique_ptr<GameOnDisplay> SettledMenu(Copy copy, const ScreenSize& screen, Artwork& artwork) {
  auto game = std::make_unique<GameOnDisplay>(CurrentTestStem() + "." + CopyName(copy),
                                              GameOptions{screen, false, {}, {}, Desktop::kX, 1, copy});
  if (!game->WaitForWindow()) return nullptr;
  ExpectedScreen menu = ExpectedMenu(artwork);
  menu.Ignore(kFrameRateText);
  game->MoveTo(790, 590);
  if (!game->WaitForScreen("the " + CopyName(copy) + " copy's menu", menu, 20s)) return nullptr;
  return game;
}

class WindowsCopyMenu : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(WindowsCopyMenu, IsTheLinuxCopysToTheBit) {
  if (!WindowsCopyBuilt()) GTEST_SKIP() << "the Windows copy is not built (test.sh builds it)";
  Artwork artwork(BROADSIDE_ASSETS_DIR);
  const std::unique_ptr<GameOnDisplay> linuxCopy = SettledMenu(Copy::kLinux, GetParam(), artwork);
  ASSERT_TRUE(linuxCopy);
  const ScreenBytes linuxScreen(linuxCopy->Session().ReadScreenFile());
  const ScreenGeometry& geometry = linuxCopy->Geometry();
  const std::unique_ptr<GameOnDisplay> windowsCopy = SettledMenu(Copy::kWindows, GetParam(), artwork);
  ASSERT_TRUE(windowsCopy);
  // The frame rate may differ by a frame: its line is left out, as far as its characters reach.
  const ScreenPosition textFrom = geometry.ToScreen(kFrameRateText.x, kFrameRateText.y);
  const ScreenPosition textTo =
      geometry.ToScreen(kFrameRateText.x + kFrameRateText.width, kFrameRateText.y + kFrameRateText.height);
  const ScreenBytes windowsScreen(windowsCopy->Session().ReadScreenFile());
  ASSERT_EQ(windowsScreen.Width(), linuxScreen.Width());
  ASSERT_EQ(windowsScreen.Height(), linuxScreen.Height());
  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < linuxScreen.Height(); ++y) {
    for (int x = 0; x < linuxScreen.Width(); ++x) {
      if (x >= textFrom.x && x < textTo.x && y >= textFrom.y && y < textTo.y) continue;
      if (windowsScreen.Pixel(x, y) == linuxScreen.Pixel(x, y)) continue;
      if (differing++ == 0) first << "first at (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(differing, 0) << "screen pixels differ, " << first.str() << "; screens saved as "
                          << linuxCopy->SaveScreenshot("linuxCopy") << " and "
                          << windowsCopy->SaveScreenshot("windowsCopy");
}

INSTANTIATE_TEST_SUITE_P(OnScreens, WindowsCopyMenu,
                         ::testing::Values(ScreenSize{1920, 1080, 24}, ScreenSize{800, 600, 24}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return info.param.Text(); });

}  // namespace
