/*
 * Paints a hull as three nested rounded rectangles, and water as a sine-shaped foam line with two
 * ripples. Both draw over what the canvas already holds, so the caller's order decides which
 * covers the other.
 */
#include "assets/generator/CellArt.h"

#include "assets/generator/FixedMath.h"
#include "assets/generator/Shapes.h"

namespace assetgen {

void DrawHullSegment(Canvas& canvas, float rise, const HullColours& colours) {
  // y grows downwards, so a rise of 2 moves the hull from 15..36 up to 13..34.
  const float top = 15.0f - rise;
  const float bottom = 36.0f - rise;
  FillShape(canvas, RoundedRect{1.0f, top, 29.0f, bottom, 4.5f}, colours.rim);
  FillShape(canvas, RoundedRect{2.0f, top + 1.0f, 28.0f, bottom - 1.0f, 3.5f},
            [&](float, float y) { return Mix(colours.upper, colours.lower, (y - top) / (bottom - top)); });
  FillShape(canvas, RoundedRect{4.0f, top + 3.0f, 26.0f, bottom - 7.0f, 2.5f}, colours.deck);
}

void DrawWaterline(Canvas& canvas, float waterline, double phase) {
  for (int x = 0; x < kCellWidth; ++x) {
    // One wave spans 15 pixels, so two fit the cell and neighbouring cells join without a step.
    const double angle = 2.0 * kPi * (static_cast<double>(x) / 15.0 + phase);
    const float y = waterline + 1.2f * static_cast<float>(Sine(angle));
    FillShape(canvas, Capsule{{static_cast<float>(x), y}, {static_cast<float>(x) + 1.0f, y}, 1.2f}, Rgb(214, 236, 246));
  }
  // Ripples ahead of and behind the hull.
  for (int i = 0; i < 2; ++i) {
    // The half turn between the ripples makes them swing in opposite directions: at phase 0.25 the
    // shifts are 3 and -3.
    const float shift = 3.0f * static_cast<float>(Sine(2.0 * kPi * (phase + 0.5 * i)));
    const float y = waterline + 2.5f;
    FillShape(canvas,
              Capsule{{4.0f + shift + 12.0f * static_cast<float>(i), y},
                      {10.0f + shift + 12.0f * static_cast<float>(i), y},
                      0.7f},
              Rgb(150, 200, 228));
  }
}

}  // namespace assetgen
