#include "platform/pictures/PictureGeometry.h"

#include <algorithm>

PixelRect FitPicture(int windowWidth, int windowHeight) {
  const int width = std::max(windowWidth, 1);
  const int height = std::max(windowHeight, 1);
  // Integer arithmetic, so that the same window always gives the same pixels.
  const long long across = static_cast<long long>(width) * kPictureHeight;
  const long long down = static_cast<long long>(height) * kPictureWidth;
  int w = width;
  int h = height;
  if (across <= down) {
    h = static_cast<int>((2 * across + kPictureWidth) / (2 * kPictureWidth));
  } else {
    w = static_cast<int>((2 * down + kPictureHeight) / (2 * kPictureHeight));
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  return {(width - w) / 2, (height - h) / 2, w, h};
}

// Sampled at the middle of each window pixel, as a GPU samples a texture: both paths show the same
// picture pixel at the same place.
int PictureOffset(int at, int shown, int size) {
  return static_cast<int>((2 * static_cast<long long>(at) + 1) * size / (2 * static_cast<long long>(shown)));
}

int FirstWindowOffset(int p, int shown, int size) {
  if (p <= 0) return 0;
  // The least `at` with (2 at + 1) size >= 2 p shown.
  const long long twice = 2 * static_cast<long long>(size);
  return static_cast<int>((2 * static_cast<long long>(p) * shown - size + twice - 1) / twice);
}

namespace {

int ToPicture(int at, int origin, int shown, int size) {
  if (at < origin) return 0;
  if (at >= origin + shown) return size - 1;
  return PictureOffset(at - origin, shown, size);
}

int ToWindow(int p, int origin, int shown, int size) {
  const int first = FirstWindowOffset(p, shown, size);
  const int end = FirstWindowOffset(p + 1, shown, size);
  // A picture shown smaller than itself skips some pixels: aim at the one shown in their place.
  if (end <= first) return origin + std::min(first, shown - 1);
  return origin + (first + end - 1) / 2;
}

}  // namespace

Point ClampToPicture(Point p) {
  return {std::clamp(p.x, 0, kPictureWidth - 1), std::clamp(p.y, 0, kPictureHeight - 1)};
}

Point WindowToPicture(const PixelRect& picture, WindowPoint at) {
  return {ToPicture(at.x, picture.x, picture.w, kPictureWidth), ToPicture(at.y, picture.y, picture.h, kPictureHeight)};
}

WindowPoint PictureToWindow(const PixelRect& picture, Point p) {
  const Point on = ClampToPicture(p);
  return {ToWindow(on.x, picture.x, picture.w, kPictureWidth), ToWindow(on.y, picture.y, picture.h, kPictureHeight)};
}
