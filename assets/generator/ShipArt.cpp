/*
 * Draws one animation frame of a ship cell: hull, deck seams, twin barrels, turret and waterline,
 * in that order, so later parts cover earlier ones. One vertical offset, derived from the frame
 * number, moves them together before the picture is flattened against the ship key.
 */
#include "assets/generator/Artwork.h"
#include "assets/generator/CellArt.h"
#include "assets/generator/FixedMath.h"
#include "assets/generator/Shapes.h"

namespace assetgen {

// Meant for frames 0 to 7: the rise is 0 at frame 0, about 1.17 at frame 3 and 3 at frame 7.
Image MakeShipPart(int frame) {
  // The eight frames play forward and back, so an eased 0..3 pixel rise makes a smooth swell.
  const float rise = 1.5f * (1.0f - static_cast<float>(Cosine(kPi * frame / 7.0)));
  Canvas canvas(kCellWidth, kCellHeight);
  DrawHullSegment(canvas, rise, {Rgb(30, 36, 46), Rgb(170, 178, 188), Rgb(86, 94, 108), Rgb(134, 142, 152)});
  // Rows count downwards, so rising means subtracting.
  const auto lift = [rise](float y) { return y - rise; };
  // Deck plating seams.
  for (const float x : {9.0f, 21.0f}) {
    FillShape(canvas, Capsule{{x, lift(19.0f)}, {x, lift(28.0f)}, 0.45f}, Rgb(96, 104, 116));
  }
  const Colour barrelRim = Rgb(28, 32, 42);
  const Colour barrel = Rgb(128, 136, 148);
  for (const float dx : {-2.2f, 2.2f}) {
    const Point from{14.0f + dx, lift(21.0f)};
    const Point to{21.0f + dx, lift(5.0f)};
    FillShape(canvas, Capsule{from, to, 1.6f}, barrelRim);
    FillShape(canvas, Capsule{from, to, 0.8f}, barrel);
  }
  FillShape(canvas, Ellipse{14.5f, lift(23.0f), 7.0f, 6.0f}, barrelRim);
  // The gradient adds the rise back, which fixes the shading to the turret as it moves instead of
  // to the canvas.
  FillShape(canvas, Ellipse{14.5f, lift(23.0f), 6.0f, 5.0f},
            [rise](float, float y) { return Mix(Rgb(176, 184, 194), Rgb(90, 98, 112), (y + rise - 18.0f) / 10.0f); });
  FillShape(canvas, Ellipse{12.5f, lift(21.0f), 2.2f, 1.4f}, Rgb(214, 220, 226), 0.8f);
  DrawWaterline(canvas, 36.5f - rise, frame / 8.0);
  return FlattenKeyed(canvas, kShipKey, 12);
}

}  // namespace assetgen
