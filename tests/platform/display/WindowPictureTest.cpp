/*
 * Checks that a window updated only where the picture changed ends up the same as one drawn whole.
 * A kept WindowPicture receives a series of frames for one buffer, while a new one draws each
 * frame into a second buffer as the reference. The buffer must persist between updates, because
 * Update leaves alone what it takes to be already there.
 */
#include "platform/display/WindowPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/PictureBuffers.h"

namespace {

using test_pictures::Inside;
using test_pictures::kRgb24;
using test_pictures::kXrgb8888;
using test_pictures::Picture;
using test_pictures::WindowBuffer;

// A picture drawn as frames are: a background, a pointer picture at (x, y), a frame-rate text.
Picture Frame(int pointerX, int pointerY, int fps) {
  // The fixed seed gives every frame the same background, so frames differ only in the pointer and
  // the text.
  Picture p = test_pictures::Varied(11);
  for (int y = pointerY; y < pointerY + 38; ++y) {
    for (int x = pointerX; x < pointerX + 43; ++x) {
      // The pointer may hang over an edge: at (760, 580) only 40 of its 43 columns and 20 of its
      // 38 rows are drawn.
      if (x >= 0 && x < 800 && y >= 0 && y < 600) p.Set(x, y, static_cast<std::uint16_t>(0x07E0 + x - pointerX));
    }
  }
  for (int y = 570; y < 586; ++y) {
    // In each row ten of the fifty pixels turn black, and the others keep what was drawn before.
    for (int x = 50; x < 100; ++x) p.Set(x, y, (x * 7 + y + fps) % 5 == 0 ? 0 : p.At(x, y));
  }
  return p;
}

struct Size {
  int width;
  int height;
  PixelLayout layout;
};

// Frame after frame, the window kept up to date from the changes alone equals the whole frame
// scaled afresh, pixel for pixel, and every pixel that changed lies in a rectangle sent.
TEST(WindowPicture, ChangesAloneGiveWhatScalingTheWholeFrameGives) {
  // The series holds a move by one pixel, a repeated frame, a jump across the picture, a wholly
  // different picture and a pointer cut off at the top left.
  const std::vector<Picture> frames = {Frame(300, 400, 0),        Frame(301, 400, 0),  Frame(301, 400, 0),
                                       Frame(600, 100, 0),        Frame(600, 100, 60), Frame(760, 580, 59),
                                       test_pictures::Varied(12), Frame(-20, -5, 61)};
  for (const Size& s : {Size{1920, 1080, kXrgb8888}, Size{1366, 768, kRgb24}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    WindowPicture kept(s.layout, s.width, s.height);
    WindowBuffer window(s.width, s.height, s.layout.bytesPerPixel, 0x5A);
    for (std::size_t f = 0; f < frames.size(); ++f) {
      const WindowBuffer before = window;
      const std::vector<PixelRect> sent =
          kept.Update(frames[f].Pixels(), frames[f].Pitch(), window.Pixels(), window.Pitch());
      WindowPicture fresh(s.layout, s.width, s.height);
      // This fill differs from the kept window's, so a pixel that neither draws, such as one in
      // the bars, shows as a difference.
      WindowBuffer whole(s.width, s.height, s.layout.bytesPerPixel, 0xC3);
      fresh.Update(frames[f].Pixels(), frames[f].Pitch(), whole.Pixels(), whole.Pitch());
      ASSERT_EQ(test_pictures::FirstDifference(window, whole), "") << "frame " << f;
      for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
          // The check goes one way: a changed pixel must be sent, but a sent rectangle may also
          // hold unchanged ones.
          if (before.At(x, y) == window.At(x, y)) continue;
          bool isSent = false;
          for (const PixelRect& r : sent) isSent = isSent || Inside(r, x, y);
          ASSERT_TRUE(isSent) << "frame " << f << ": (" << x << ", " << y << ") changed but was not sent";
        }
      }
      if (f == 2) {
        EXPECT_TRUE(sent.empty()) << "an unchanged frame sends nothing";
      }
    }
  }
}

TEST(WindowPicture, FirstUpdateSendsTheWholeWindowWithBlackBars) {
  WindowPicture kept(kXrgb8888, 1280, 1024);
  WindowBuffer window(1280, 1024, 4, 0x77);
  const Picture picture = Frame(0, 0, 0);
  EXPECT_EQ(kept.Update(picture.Pixels(), picture.Pitch(), window.Pixels(), window.Pitch()),
            (std::vector<PixelRect>{{0, 0, 1280, 1024}}));
  // The picture is shown 1280 by 960, which leaves 64 rows: 0 to 31 above and 992 to 1023 below.
  // The first and last row of each bar are checked, and row 32 is the first with picture.
  for (const int y : {0, 31, 992, 1023}) {
    for (int x = 0; x < 1280; ++x) ASSERT_EQ(window.At(x, y), 0U) << x << ", " << y;
  }
  EXPECT_EQ(window.At(0, 32), ConvertRgb565(picture.At(0, 0), kXrgb8888));
}

TEST(WindowPicture, InvalidateDrawsAndSendsEverythingAgain) {
  WindowPicture kept(kXrgb8888, 1920, 1080);
  WindowBuffer window(1920, 1080, 4, 0);
  const Picture picture = Frame(10, 10, 0);
  kept.Update(picture.Pixels(), picture.Pitch(), window.Pixels(), window.Pitch());
  const WindowBuffer drawn = window;
  WindowBuffer lost(1920, 1080, 4, 0xEE);
  // The picture is the same as before, so without this call the update would send nothing and the
  // new buffer would keep its fill.
  kept.Invalidate();
  EXPECT_EQ(kept.Update(picture.Pixels(), picture.Pitch(), lost.Pixels(), lost.Pitch()),
            (std::vector<PixelRect>{{0, 0, 1920, 1080}}));
  EXPECT_EQ(test_pictures::FirstDifference(lost, drawn), "");
}

}  // namespace
