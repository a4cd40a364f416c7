#pragma once
// How the game's 800 by 600 picture lies on a screen of another size, worked out here on its own
// (scaled to fit with its proportions kept, rounded to whole pixels, centred between black bars),
// so that tests click at the scaled positions and read the picture back as a player sees it.

#include <ostream>
#include <string>

#include "tests/e2e/XwdImage.h"

struct ScreenSize {
  int width = 800;
  int height = 600;
  int depth = 16;
  // "1920x1080x24", as Xvfb's -screen takes it.
  std::string Text() const;
};

// How gtest names a screen in its messages.
inline void PrintTo(const ScreenSize& screen, std::ostream* out) { *out << screen.Text(); }

struct ScreenPosition {
  int x = 0;
  int y = 0;
};

class ScreenGeometry {
 public:
  ScreenGeometry(int screenWidth, int screenHeight);

  // Where the picture lies on the screen.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Unscaled() const { return width_ == 800 && height_ == 600; }

  // The screen point in the middle of the screen pixels that show picture point (x, y).
  ScreenPosition ToScreen(int x, int y) const;
  // The picture point that screen point (x, y) shows (the picture's nearest edge from the bars).
  ScreenPosition ToPicture(int x, int y) const;
  // The picture as the screen shows it: each picture pixel read in the middle of its pixels.
  XwdImage Picture(const XwdImage& screen) const;

 private:
  int left_;
  int top_;
  int width_;
  int height_;
};
