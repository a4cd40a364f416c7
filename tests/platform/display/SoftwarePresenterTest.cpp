// The software presenter on SDL's offscreen display (1024x768, XRGB8888), whose window surface SDL
// saves as a BMP file at every present when SDL_VIDEO_OFFSCREEN_SAVE_FRAMES is set.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/display/TDXDraw.h"
#include "platform/display/WindowPicture.h"
#include "platform/loop/Application.h"
#include "platform/pictures/TDXImageList.h"
#include "tests/e2e/TempDirectory.h"
#include "tests/platform/PictureBuffers.h"
#include "tests/platform/TestMedia.h"

namespace {

using test_pictures::kXrgb8888;

// The size of the offscreen display. ExpectShown checks a saved frame against it before comparing
// pixels, since both pixel lists are walked with one index.
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;

// A 24-bit bottom-up BMP as SDL_SaveBMP writes one, as 0xRRGGBB values from the top-left corner.
std::vector<std::uint32_t> ReadBmp(const std::filesystem::path& path, int& width, int& height) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  // Reads a little-endian value. at() throws for an offset past the end, so a missing or truncated
  // file fails the test instead of reading stray memory.
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
                                      bytes.at(at + 3) << 24);
  };
  const std::uint32_t offset = u32(10);
  width = static_cast<int>(u32(18));
  height = static_cast<int>(u32(22));
  if ((bytes.at(28) | bytes.at(29) << 8) != 24) throw std::runtime_error(path.string() + " is not a 24-bit BMP");
  // BMP rows are padded to a multiple of four bytes: a width of 37 gives 111 bytes, rounded up to
  // 112, while 1024 gives 3072 and needs no padding.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The file's first row is the bottom one, so y = 0 is read from row height - 1.
      const std::size_t at =
          offset + rowBytes * static_cast<std::size_t>(height - 1 - y) + 3 * static_cast<std::size_t>(x);
      // The file holds blue, green, red in that order, so the third byte goes to the top.
      pixels[static_cast<std::size_t>(y) * width + x] = bytes.at(at + 2) << 16 | bytes.at(at + 1) << 8 | bytes.at(at);
    }
  }
  return pixels;
}

// Runs a display inside a temporary working directory, where SDL leaves its frames, and compares
// those files with a fresh scaling of the display's surface.
class SoftwarePresenterTest : public ::testing::Test {
 protected:
  // The directory and both variables are set before a test calls Initialize, so the display starts
  // with them in place.
  SoftwarePresenterTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(frames_.Path());
    setenv("BROADSIDE_PRESENTER", "software", 1);
    setenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES", "1", 1);
    pictures_.Add("Back",
                  test_media::Bmp(800, 600,
                                  [](int x, int y) {
                                    // A varied picture makes a misplaced pixel show up where a
                                    // plain one would hide it. For c = 0x1234 the three channels
                                    // are 0x34, 0x12 and 0xA5.
                                    const std::uint16_t c = test_pictures::Mixed(x, y, 5);
                                    return RgbColour{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                                                     static_cast<std::uint8_t>(c ^ (c >> 5))};
                                  }),
                  false, {}, true);
    pictures_.Add("Spot", test_media::SolidBmp(37, 23, RgbColour{250, 10, 90}), false, {}, false);
  }
  ~SoftwarePresenterTest() override {
    // The display closes while the variables and the directory still hold. The old working
    // directory comes back here because frames_ is destroyed only after this body has run.
    display_.Finalize();
    unsetenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES");
    unsetenv("BROADSIDE_PRESENTER");
    std::filesystem::current_path(previous_);
  }

  // The frames saved so far, in order.
  std::vector<std::filesystem::path> Saved() const {
    // A directory iterator gives no fixed order; the set sorts by path, so the names must sort in
    // the order the frames were saved. Any other file in the directory would be counted as a
    // frame.
    std::set<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(frames_.Path())) names.insert(entry.path());
    return {names.begin(), names.end()};
  }

  // What the window shows for the display's surface as it is now, drawn whole afresh.
  std::vector<std::uint32_t> Expected() {
    test_pictures::Picture picture;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) picture.Set(x, y, display_.Surface().Pixel(x, y));
    }
    // This object has seen no earlier frame, so it cannot lean on one as the display's own may.
    // Going from 800x600 to 1024x768 is a factor of 1.28 both ways, so picture pixels do not map
    // to whole window pixels.
    WindowPicture fresh(kXrgb8888, kWindowWidth, kWindowHeight);
    test_pictures::WindowBuffer window(kWindowWidth, kWindowHeight, 4, 0);
    fresh.Update(picture.Pixels(), picture.Pitch(), window.Pixels(), window.Pitch());
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kWindowHeight; ++y) {
      for (int x = 0; x < kWindowWidth; ++x) pixels.push_back(window.At(x, y));
    }
    return pixels;
  }

  // Compares with the surface as it is at the call, so call it before drawing the next frame. A
  // failed ASSERT leaves only this helper, and the calling test goes on.
  void ExpectShown(const std::filesystem::path& frame) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> shown = ReadBmp(frame, width, height);
    ASSERT_EQ(width, kWindowWidth);
    ASSERT_EQ(height, kWindowHeight);
    const std::vector<std::uint32_t> expected = Expected();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      // Stops at the first wrong pixel instead of reporting up to 786432 of them. Index 1029 is
      // named as (5, 1).
      ASSERT_EQ(shown[i], expected[i]) << frame.filename() << " at (" << i % kWindowWidth << ", " << i / kWindowWidth
                                       << ")";
    }
  }

  // Members are destroyed in reverse order: display_ goes before the app_ it was built on, and the
  // directory goes last.
  TempDirectory frames_;
  std::filesystem::path previous_;
  TPictureCollection pictures_;
  TApplication app_;
  TDXDraw display_{app_};
};

// One present per frame, and after frames that changed only a little the window shows exactly
// what the whole frame scaled afresh would.
TEST_F(SoftwarePresenterTest, EveryFrameIsOnePresentOfExactlyTheScaledPicture) {
  display_.Initialize();
  const auto& back = pictures_.Find("Back");
  const auto& spot = pictures_.Find("Spot");
  back.Draw(display_.Surface(), 0, 0, 0);
  display_.Flip();
  // Exactly one file also shows that Initialize presented nothing by itself.
  ASSERT_EQ(Saved().size(), 1U);
  ExpectShown(Saved().back());

  spot.Draw(display_.Surface(), 401, 299, 0);
  display_.Flip();
  // The third frame must both remove the spot of the second and show a new one. At (780, 590) only
  // 20 by 10 of the spot's 37 by 23 pixels fall inside the picture, so the change touches its
  // corner.
  back.Draw(display_.Surface(), 0, 0, 0);
  spot.Draw(display_.Surface(), 780, 590, 0);
  display_.Flip();
  ASSERT_EQ(Saved().size(), 3U);
  ExpectShown(Saved().back());

  // Nothing changed: still one present, and still the same picture.
  display_.Flip();
  ASSERT_EQ(Saved().size(), 4U);
  ExpectShown(Saved().back());
}

}  // namespace
