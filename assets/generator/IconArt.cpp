#include "assets/generator/IconArt.h"

#include <cstdint>

#include "assets/generator/Artwork.h"

namespace assetgen {
namespace {

constexpr int kSize = 64;

// Draws a keyed cell picture with its top-left corner at (x, y), clipped to the icon.
void DrawKeyed(Image& icon, const Image& picture, Rgb8 key, int x, int y) {
  for (int py = 0; py < picture.height; ++py) {
    for (int px = 0; px < picture.width; ++px) {
      const int ix = x + px, iy = y + py;
      if (ix < 0 || iy < 0 || ix >= icon.width || iy >= icon.height) continue;
      const Rgb8 c = picture.At(px, py);
      if (!(c == key)) icon.pixels[static_cast<std::size_t>(iy * icon.width + ix)] = c;
    }
  }
}

// The share of the unit square [a, a + 1) that [b0, b1) covers.
float Overlap(float a, float b0, float b1) {
  const float low = a > b0 ? a : b0;
  const float high = a + 1.0f < b1 ? a + 1.0f : b1;
  return high > low ? high - low : 0.0f;
}

// Each icon pixel the mean of the painted pixels under it, weighed by how much of each it covers.
Image Shrink(const Image& big, int size) {
  const float step = static_cast<float>(big.width) / static_cast<float>(size);
  Image small{size, size, {}};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float x0 = static_cast<float>(x) * step, y0 = static_cast<float>(y) * step;
      float r = 0.0f, g = 0.0f, b = 0.0f, weight = 0.0f;
      for (int by = static_cast<int>(y0); by < big.height && static_cast<float>(by) < y0 + step; ++by) {
        for (int bx = static_cast<int>(x0); bx < big.width && static_cast<float>(bx) < x0 + step; ++bx) {
          const float w =
              Overlap(static_cast<float>(bx), x0, x0 + step) * Overlap(static_cast<float>(by), y0, y0 + step);
          const Rgb8 c = big.At(bx, by);
          r += w * c.r;
          g += w * c.g;
          b += w * c.b;
          weight += w;
        }
      }
      small.pixels.push_back({static_cast<std::uint8_t>(r / weight + 0.5f),
                              static_cast<std::uint8_t>(g / weight + 0.5f),
                              static_cast<std::uint8_t>(b / weight + 0.5f)});
    }
  }
  return small;
}

// Each painted pixel repeated as a square, keeping the game's crisp pixels.
Image Grow(const Image& small, int size) {
  const int factor = size / small.width;
  Image big{size, size, {}};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) big.pixels.push_back(small.At(x / factor, y / factor));
  }
  return big;
}

Image PaintIcon() {
  const Image sea = MakeSea();
  Image icon{kSize, kSize, {}};
  icon.pixels.reserve(kSize * kSize);
  // Cells (1, 1) to (2, 2) of the sea, and the grid line after them.
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) icon.pixels.push_back(sea.At(x, y));
  }
  DrawKeyed(icon, MakeShipPart(3), kShipKey, 1, -9);
  DrawKeyed(icon, MakeWreck(6), kShipKey, 31, -9);
  DrawKeyed(icon, MakeShipPart(5), kShipKey, 1, 21);
  DrawKeyed(icon, MakeMarker(), kWhiteKey, 31, 21);
  return icon;
}

}  // namespace

Image MakeIcon(int size) {
  const Image painted = PaintIcon();
  if (size == kSize) return painted;
  return size > kSize ? Grow(painted, size) : Shrink(painted, size);
}

}  // namespace assetgen
