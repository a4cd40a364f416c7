/*
 * Builds the menu background from fixed coordinates and noise seeds, with the font as its one
 * outside input. Layers go back to front: sky and sea per pixel, sun and distant land, smoke and
 * ship, beach, then lettering, and later ones cover earlier ones. The sky and sea functions meet
 * at kHorizon, and kSunX ties together the sun's disc, the glow in the sky and the bright column
 * on the water.
 */
#include <cmath>

#include "assets/generator/Artwork.h"
#include "assets/generator/FixedMath.h"
#include "assets/generator/Lettering.h"
#include "assets/generator/Noise.h"
#include "assets/generator/Shapes.h"

namespace assetgen {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr float kHorizon = 312.0f;
constexpr float kSunX = 300.0f;
constexpr Colour kSilhouette = Rgb(18, 22, 34);

// Expects y from 0 to kHorizon, so that t stays within 0 to 1. Neighbouring gradient bands share
// their end colours, which keeps the joins seamless. At y = 156, t is 0.5 and the first band is
// used at 0.5 / 0.55, about 0.91.
Colour SkyAt(float x, float y) {
  const float t = y / kHorizon;
  Colour sky = t < 0.55f   ? Mix(Rgb(16, 32, 72), Rgb(64, 96, 150), t / 0.55f)
               : t < 0.85f ? Mix(Rgb(64, 96, 150), Rgb(186, 142, 132), (t - 0.55f) / 0.30f)
                           : Mix(Rgb(186, 142, 132), Rgb(246, 180, 112), (t - 0.85f) / 0.15f);
  const float dx = (x - kSunX) / 80.0f;
  const float dy = (y - kHorizon) / 60.0f;
  // Equals 1 at the sun's centre and falls with squared distance: 80 pixels to the side at horizon
  // height it is 0.5.
  const float glow = 1.0f / (1.0f + dx * dx + dy * dy);
  sky = Mix(sky, Rgb(255, 214, 156), glow * 0.75f);
  // Long evening clouds, lit from below near the horizon.
  const float n = FractalNoise(x / 170.0f, y / 36.0f, 11, 5);
  // Confines clouds to a belt: none above row 20 or below 290, full strength between 90 and 230.
  const float band = SmoothStep(20.0f, 90.0f, y) * (1.0f - SmoothStep(230.0f, 290.0f, y));
  const float cover = SmoothStep(0.50f, 0.70f, n) * band;
  const float lit = Clamp(t * 0.8f + glow * 0.6f, 0.0f, 1.0f);
  const float underside = SmoothStep(0.55f, 0.75f, FractalNoise(x / 170.0f, (y - 6.0f) / 36.0f, 11, 5));
  const Colour cloud = Mix(Rgb(70, 72, 104), Rgb(240, 176, 150), lit * (0.4f + 0.6f * (1.0f - underside)));
  return Mix(sky, cloud, cover * 0.85f);
}

Colour SeaAt(float x, float y) {
  // Depth into the picture, 0 at the horizon and 1 at the bottom edge. y must not lie above the
  // horizon, because the square root below would then give NaN.
  const float d = (y - kHorizon) / (kHeight - kHorizon);
  Colour sea = Mix(Rgb(96, 104, 138), Rgb(12, 34, 64), d * (2.0f - d));
  // The root crowds wave rows towards the horizon, as perspective does: the first quarter of the
  // depth, 72 pixels, uses 35 of the 70 noise units.
  const float v = std::sqrt(d) * 70.0f;
  const float n = FractalNoise(x / (14.0f + 160.0f * d), v, 21, 4);
  sea = Mix(sea, Rgb(150, 160, 196), SmoothStep(0.58f, 0.80f, n) * 0.45f);
  // The edges run from high to low, so the dark tone grows as n falls below 0.45. This relies on
  // SmoothStep accepting a descending pair.
  sea = Mix(sea, Rgb(6, 20, 40), SmoothStep(0.45f, 0.25f, n) * 0.35f);
  const float width = 10.0f + 140.0f * d;
  const float dx = (x - kSunX) / width;
  // A bell curve across the sun's reflection: one width away from kSunX it has dropped to about
  // 0.37. The width itself grows from 10 pixels at the horizon to 150 at the bottom.
  const float column = static_cast<float>(Exp(-static_cast<double>(dx * dx)));
  const float glitter = SmoothStep(0.52f, 0.72f, FractalNoise(x / (3.0f + 20.0f * d), v * 2.0f, 23, 3));
  return Mix(sea, Rgb(255, 206, 150), column * (0.25f + 0.7f * glitter) * (1.0f - 0.5f * d));
}

// The water's edge depends on x alone, hence the constant second noise coordinate. The sine adds
// up to 6 either way and the noise up to 4, so the result stays between 535 and 555, well inside
// the canvas.
float ShoreAt(float x) {
  return 545.0f + 6.0f * static_cast<float>(Sine(x / 45.0)) + 8.0f * (FractalNoise(x / 60.0f, 0.5f, 31, 3) - 0.5f);
}

// Grain changes from pixel to pixel while drift varies slowly. Both are added equally to the three
// channels, so they alter brightness by at most 6.5 and the sand stays below 255.
Colour BeachAt(float x, float y, float shore) {
  const float grain = (HashUnit(static_cast<int>(x), static_cast<int>(y), 41) - 0.5f) * 5.0f;
  const float drift = (FractalNoise(x / 90.0f, y / 20.0f, 43, 3) - 0.5f) * 8.0f;
  Colour sand{236.0f + grain + drift, 221.0f + grain + drift, 184.0f + grain + drift};
  // Wet sand just above the water's edge.
  return Mix(sand, Rgb(190, 168, 128), 1.0f - SmoothStep(shore, shore + 10.0f, y));
}

// Must run before the other painters, since it sets every pixel outright instead of blending.
void PaintScene(Canvas& canvas) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      // Sampling at pixel centres puts row 311 at 311.5 in the sky and row 312 at 312.5 in the
      // sea, so SeaAt is not called with a depth of zero or less.
      canvas.Set(x, y, fy < kHorizon ? SkyAt(fx, fy) : SeaAt(fx, fy));
    }
  }
  // Drawn as a whole disc; the last loop of this function puts the sea back over its lower half.
  FillShape(canvas, Ellipse{kSunX, kHorizon, 24.0f, 24.0f}, Rgb(255, 232, 176));
  FillShape(
      canvas,
      Polygon{
          {{560, kHorizon}, {610, 298}, {660, 292}, {700, 280}, {745, 276}, {780, 284}, {800, 282}, {800, kHorizon}}},
      Rgb(70, 66, 96));
  FillShape(canvas, Polygon{{{620, kHorizon}, {680, 300}, {730, 296}, {770, 302}, {800, 300}, {800, kHorizon}}},
            Rgb(56, 52, 80));
  // The sun's own disc sinks behind the horizon.
  for (int y = static_cast<int>(kHorizon); y < kHorizon + 26.0f; ++y) {
    // This block encloses the lower half of the radius-24 disc and ends well left of the land,
    // which starts at x = 560. SeaAt depends only on its arguments, so the repainted pixels match
    // their neighbours exactly.
    for (int x = 270; x < 330; ++x) {
      canvas.Set(x, y, SeaAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    }
  }
}

// The plume starts at (x - 4, y - 6) and ends at (x - 174, y - 52), while the puff radius grows
// from 4 to 22.
void PaintSmoke(Canvas& canvas, float x, float y, std::uint32_t seed) {
  // Many faint overlapping puffs make one soft plume blown off to the left.
  for (int i = 0; i < 48; ++i) {
    // Dividing by one less than the puff count makes t reach exactly 1, where the opacity has
    // faded to zero.
    const float t = static_cast<float>(i) / 47.0f;
    // Scaling by t pins the plume at its source and lets the far end sway by up to 8 pixels.
    const float wobble = (ValueNoise(t * 6.0f, 0.5f, seed) - 0.5f) * 16.0f * t;
    const float radius = 4.0f + 18.0f * t;
    FillShape(canvas, Ellipse{x - 4.0f - 170.0f * t, y - 6.0f - 46.0f * t + wobble, radius * 1.5f, radius},
              Mix(Rgb(44, 42, 54), Rgb(150, 118, 124), t), 0.3f * (1.0f - t));
  }
}

// Smoke comes first so that the funnels cover its starting points. The remaining parts overlap
// freely, because one shared colour merges them into a single silhouette.
void PaintWarship(Canvas& canvas) {
  PaintSmoke(canvas, 202.0f, 318.0f, 51);
  PaintSmoke(canvas, 330.0f, 318.0f, 53);
  const Colour ship = kSilhouette;
  FillShape(canvas, Capsule{{275, 312}, {275, 258}, 1.6f}, ship);
  FillShape(canvas, Capsule{{260, 274}, {290, 274}, 1.1f}, ship);
  FillShape(canvas, Capsule{{160, 348}, {160, 288}, 1.3f}, ship);
  FillShape(canvas, Capsule{{150, 300}, {170, 300}, 1.0f}, ship);
  FillShape(canvas, Capsule{{275, 260}, {466, 350}, 0.5f}, ship, 0.8f);
  FillShape(canvas, Capsule{{275, 260}, {160, 290}, 0.5f}, ship, 0.8f);
  FillShape(canvas, Capsule{{160, 290}, {84, 360}, 0.5f}, ship, 0.8f);
  FillShape(canvas, Polygon{{{186, 348}, {191, 316}, {214, 316}, {218, 348}}}, ship);
  FillShape(canvas, Polygon{{{314, 348}, {319, 316}, {342, 316}, {346, 348}}}, ship);
  FillShape(canvas, Polygon{{{246, 348}, {248, 318}, {262, 310}, {292, 310}, {298, 330}, {304, 348}}}, ship);
  FillShape(canvas, Polygon{{{140, 358}, {144, 342}, {372, 342}, {378, 358}}}, ship);
  FillShape(canvas, Polygon{{{356, 344}, {358, 334}, {378, 334}, {382, 344}}}, ship);
  FillShape(canvas, Capsule{{372, 337}, {414, 331}, 1.5f}, ship);
  FillShape(canvas, Polygon{{{386, 356}, {388, 344}, {410, 344}, {414, 356}}}, ship);
  FillShape(canvas, Capsule{{404, 348}, {446, 341}, 1.6f}, ship);
  FillShape(canvas, Polygon{{{104, 358}, {106, 346}, {132, 346}, {134, 358}}}, ship);
  FillShape(canvas, Capsule{{112, 350}, {72, 344}, 1.6f}, ship);
  FillShape(canvas,
            Polygon{{{80, 362}, {96, 358}, {430, 354}, {474, 346}, {462, 370}, {444, 392}, {100, 392}, {84, 384}}},
            ship);
  // Portholes catching the last light.
  for (int i = 0; i < 16; ++i) {
    // The row runs from x = 120 to 405, inside the hull at this height; a wider spacing or more
    // lights could run past the bow.
    FillShape(canvas, Ellipse{120.0f + 19.0f * static_cast<float>(i), 368.0f, 1.3f, 1.3f}, Rgb(220, 170, 110), 0.8f);
  }
  // Bow wave and wake.
  FillShape(canvas, Polygon{{{436, 392}, {452, 384}, {468, 386}, {500, 394}, {470, 396}}}, Rgb(214, 206, 210), 0.8f);
  FillShape(canvas, Ellipse{84.0f, 393.0f, 26.0f, 2.0f}, Rgb(196, 190, 200), 0.5f);
  FillShape(canvas, Ellipse{270.0f, 393.5f, 180.0f, 1.5f}, Rgb(120, 118, 140), 0.35f);
}

// Works column by column, because the shoreline needs computing just once per x. Each column
// starts a few rows above the shore to leave room for the soft edge and the foam.
void PaintBeach(Canvas& canvas) {
  for (int x = 0; x < kWidth; ++x) {
    const float fx = static_cast<float>(x) + 0.5f;
    const float shore = ShoreAt(fx);
    for (int y = static_cast<int>(shore) - 4; y < kHeight; ++y) {
      const float fy = static_cast<float>(y) + 0.5f;
      const float edge = SmoothStep(shore - 1.0f, shore + 1.0f, fy);
      if (fy >= shore - 1.0f) {
        // From one pixel below the shore the edge weight is 1 and sand replaces the sea entirely;
        // across the two rows around it they mix.
        canvas.Blend(x, y, BeachAt(fx, fy, shore), edge);
      }
      // A line of foam where the waves run up the sand.
      const float foam = 1.0f - SmoothStep(0.0f, 3.0f, std::fabs(fy - shore + 1.0f));
      // Blended after the sand so the foam stays on top. The noise varies its strength between 0.6
      // and 1 along the shore.
      canvas.Blend(x, y, Rgb(234, 238, 234), foam * (0.6f + 0.4f * FractalNoise(fx / 12.0f, 0.0f, 47, 2)));
    }
  }
}

}  // namespace

// The call order is the layer order: the scene would erase anything painted before it, and the
// text must end up above everything.
Image MakeMenuBackground(TextRasteriser& font) {
  Canvas canvas(kWidth, kHeight, Rgb(0, 0, 0));
  PaintScene(canvas);
  PaintWarship(canvas);
  PaintBeach(canvas);
  DrawText(canvas, font, "Broadside", 590.0f, 76.0f,
           {.pixelSize = 62,
            .top = Rgb(255, 234, 150),
            .bottom = Rgb(204, 140, 48),
            .outline = Rgb(22, 22, 40),
            .outlineWidth = 3.0f,
            .shadow = Rgb(0, 0, 10),
            .shadowDx = 4,
            .shadowDy = 5,
            .shadowOpacity = 0.55f});
  // Omits the shadow members, which therefore keep their default values.
  DrawText(canvas, font, "Naval battle for two", 590.0f, 132.0f,
           {.pixelSize = 20,
            .top = Rgb(240, 230, 206),
            .bottom = Rgb(222, 204, 170),
            .outline = Rgb(22, 22, 40),
            .outlineWidth = 2.0f});
  return Flatten(canvas);
}

}  // namespace assetgen
