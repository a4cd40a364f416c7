/*
 * Draws one frame of a looping picture of a burning wreck in a single cell. The layers go down in
 * a fixed order: charred hull, glowing holes, smoke, flames, sparks and last the waterline. Motion
 * depends on a loop position worked out from the frame number, and the smoke and flames are back
 * at their start after a full loop.
 */
#include <cmath>

#include "assets/generator/Artwork.h"
#include "assets/generator/CellArt.h"
#include "assets/generator/FixedMath.h"
#include "assets/generator/Noise.h"
#include "assets/generator/Shapes.h"

namespace assetgen {
namespace {

constexpr int kFrames = 15;

float Fraction(float value) { return value - std::floor(value); }

void DrawSmoke(Canvas& canvas, float t) {
  for (int puff = 0; puff < 4; ++puff) {
    // The puffs are a quarter of a loop apart and wrap round: t = 0.5 with puff 3 gives 1.25, so
    // 0.25. Opacity falls to 0 as p nears 1, which hides the jump back to the bottom.
    const float p = Fraction(t + static_cast<float>(puff) / 4.0f);
    const float sway = 2.5f * static_cast<float>(Sine(2.0 * kPi * (p + 0.3 * puff)));
    const float radius = 3.5f + 5.0f * p;
    FillShape(canvas, Ellipse{15.0f + sway - 3.0f * p, 18.0f - 20.0f * p, radius, radius * 0.85f},
              Mix(Rgb(34, 30, 30), Rgb(120, 116, 118), p), 1.0f - p * p * p);
  }
}

// Flame tongues scroll upward through noise that repeats once per loop, so D15 runs into D1.
void DrawFlames(Canvas& canvas, float t) {
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      const float height = (31.0f - fy) / 24.0f;
      if (height < -0.1f || height > 1.2f) {
        continue;
      }
      // Three tongues of different heights, each swaying on its own beat.
      float shape = -1.0f;
      for (int tongue = 0; tongue < 3; ++tongue) {
        constexpr float kCentres[] = {9.5f, 15.0f, 21.0f};
        constexpr float kReach[] = {0.75f, 1.0f, 0.65f};
        const float sway = 1.8f * static_cast<float>(Sine(2.0 * kPi * (t + fy / 24.0f + 0.37 * tongue)));
        const float h = height / kReach[tongue];
        const float width = 4.5f * (1.0f - 0.75f * Clamp(h, 0.0f, 1.0f));
        const float dx = (fx - kCentres[tongue] - sway * h) / width;
        // Positive inside the tongue and falling to 0 at its edge; keeping the largest value joins
        // the three into one flame.
        const float tongueShape = 1.0f - dx * dx - h;
        shape = tongueShape > shape ? tongueShape : shape;
      }
      const float n = 0.65f * ValueNoise(fx / 3.0f, fy / 4.0f + t * 6.0f, 91, 6) +
                      0.35f * ValueNoise(fx / 1.6f, fy / 2.0f + t * 12.0f, 93, 12);
      // Noise above 0.5 pushes the edge outward and noise below it eats into the flame: n = 0.7
      // adds 0.22.
      const float heat = shape + (n - 0.5f) * 1.1f;
      if (heat <= 0.0f) {
        continue;
      }
      // Both ramps give the same orange at 0.3, so no seam shows; yellow is full from 0.65.
      const Colour colour = heat < 0.3f
                                ? Mix(Rgb(176, 34, 14), Rgb(242, 118, 22), heat / 0.3f)
                                : Mix(Rgb(242, 118, 22), Rgb(255, 226, 112), Clamp((heat - 0.3f) / 0.35f, 0.0f, 1.0f));
      canvas.Blend(x, y, colour, SmoothStep(0.0f, 0.12f, heat));
    }
  }
}

}  // namespace

Image MakeWreck(int frame) {
  const float t = static_cast<float>(frame) / static_cast<float>(kFrames);
  Canvas canvas(kCellWidth, kCellHeight);
  DrawHullSegment(canvas, 0.0f, {Rgb(20, 16, 14), Rgb(92, 76, 64), Rgb(44, 36, 32), Rgb(66, 54, 46)});
  // Shell holes glowing at their edges.
  for (const Polygon& hole :
       {Polygon{{{4, 25}, {8, 22}, {11, 26}, {9, 31}, {5, 30}}}, Polygon{{{19, 29}, {24, 27}, {26, 32}, {21, 34}}}}) {
    StrokePolygon(canvas, hole, 1.6f, Rgb(214, 96, 24));
    FillShape(canvas, hole, Rgb(18, 12, 10));
  }
  DrawSmoke(canvas, t);
  DrawFlames(canvas, t);
  for (int i = 0; i < 4; ++i) {
    // The frame number decides only whether a spark shows; its place depends on i alone, so sparks
    // blink without wandering.
    if (HashUnit(i, frame, 95) < 0.55f) {
      FillShape(canvas, Ellipse{4.0f + HashUnit(i, 0, 97) * 22.0f, 22.0f + HashUnit(i, 1, 97) * 10.0f, 0.9f, 0.9f},
                Rgb(255, 196, 80));
    }
  }
  DrawWaterline(canvas, 36.5f, t);
  return FlattenKeyed(canvas, kShipKey, 12);
}

}  // namespace assetgen
