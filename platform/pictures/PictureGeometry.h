#pragma once
// Where the 800 by 600 picture lies in a window of any size, and how points map between the two.

#include "support/Point.h"

inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 600;

// A rectangle of pixels: left, top, width, height.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool Contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool operator==(const PixelRect&) const = default;
};

// A position in a window's own pixels.
struct WindowPoint {
  int x = 0;
  int y = 0;
  bool operator==(const WindowPoint&) const = default;
};

// The picture scaled to fit the window with its proportions kept, centred between black bars.
PixelRect FitPicture(int windowWidth, int windowHeight);

// Along one axis, a picture `size` pixels long shown `shown` pixels long: the picture pixel shown
// at offset `at` (0 <= at < shown), the one nearest the middle of that window pixel, and the first
// offset that shows picture pixel p (p = size gives the end).
int PictureOffset(int at, int shown, int size);
int FirstWindowOffset(int p, int shown, int size);

// The picture pixel nearest to p: p itself when it lies on the picture.
Point ClampToPicture(Point p);
// The picture pixel under a window point; points on the bars go to the picture's nearest edge.
Point WindowToPicture(const PixelRect& picture, WindowPoint at);
// The window point in the middle of the pixels that show picture point p. WindowToPicture maps it
// back to p wherever the picture is shown at least its own size.
WindowPoint PictureToWindow(const PixelRect& picture, Point p);
