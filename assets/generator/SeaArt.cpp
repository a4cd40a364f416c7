/*
 * Paints the square sea board pixel by pixel, layering two noise fields for depth and wave crests
 * under a grid of lighter lines.
 */
#include "assets/generator/Artwork.h"
#include "assets/generator/FixedMath.h"
#include "assets/generator/Noise.h"

namespace assetgen {

Image MakeSea() {
  // Ten cells of 30 pixels plus one, so that the last grid line at 300 closes the board.
  constexpr int kSize = 301;
  constexpr int kCell = 30;
  Canvas canvas(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      const float depth = FractalNoise(fx / 60.0f, fy / 60.0f, 81, 4);
      Colour water = Mix(Rgb(16, 58, 106), Rgb(34, 100, 152), depth);
      // Wind-driven crests running slantwise across the board.
      const float crest = FractalNoise(fx / 22.0f + fy / 60.0f, fy / 7.0f, 83, 3);
      water = Mix(water, Rgb(92, 160, 204), SmoothStep(0.62f, 0.82f, crest) * 0.55f);
      water = Mix(water, Rgb(10, 40, 80), SmoothStep(0.40f, 0.22f, crest) * 0.35f);
      if (x % kCell == 0 || y % kCell == 0) {
        // Mixing at 60 percent lets the waves show through the grid.
        water = Mix(water, Rgb(176, 214, 236), 0.6f);
      }
      canvas.Set(x, y, water);
    }
  }
  return Flatten(canvas);
}

}  // namespace assetgen
