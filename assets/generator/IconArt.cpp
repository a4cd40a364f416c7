#include "assets/generator/IconArt.h"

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

}  // namespace

Image MakeIcon() {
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

}  // namespace assetgen
