/*
 * Paints the two fixed backgrounds of the battle screen: the sand with its board frames, and the
 * wooden band across the top. SandAt and PlankAt compute the colour of a single point, and the
 * Paint helpers lay shapes over the result. Because later paint covers earlier paint, the order of
 * calls in MakeSand and MakeUpperBand decides what lies on top. Noise and hashes take fixed seeds,
 * so changing one rearranges the picture.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include "assets/generator/Artwork.h"
#include "assets/generator/FixedMath.h"
#include "assets/generator/Lettering.h"
#include "assets/generator/Noise.h"
#include "assets/generator/Shapes.h"

namespace assetgen {
namespace {

// Where the two seas are drawn on the battle screen, one pixel wider than their ten cells.
constexpr int kBoardTop = 252;
constexpr int kBoardSize = 301;
constexpr int kBoardLefts[] = {50, 450};

// The noise added inside the sine bends the ripple lines, which would otherwise run straight.
// Ripple values between -0.3 and 0.3 leave the sand as it is; above that it darkens by up to 35
// percent, below it lightens by up to 25 percent.
Colour SandAt(float x, float y) {
  const float ripple =
      static_cast<float>(Sine((x * 0.35f + y * 0.9f) / 6.0f + 9.0f * FractalNoise(x / 120.0f, y / 120.0f, 61, 3)));
  const float patches = FractalNoise(x / 70.0f, y / 70.0f, 63, 4);
  const float grain = (HashUnit(static_cast<int>(x), static_cast<int>(y), 65) - 0.5f) * 10.0f;
  Colour sand = Mix(Rgb(212, 184, 132), Rgb(236, 214, 166), patches);
  sand = Mix(sand, Rgb(196, 166, 116), SmoothStep(0.3f, 1.0f, ripple) * 0.35f);
  sand = Mix(sand, Rgb(244, 226, 182), SmoothStep(0.3f, 1.0f, -ripple) * 0.25f);
  return {sand.r + grain, sand.g + grain, sand.b + grain * 0.8f};
}

// The second argument of HashUnit picks the property, 1 and 2 for position, 3 for radius, 4 for
// shade, so that one pebble's values are independent. The shadow goes down first, to the lower
// right, and the highlight last, to the upper left.
void PaintPebbles(Canvas& canvas) {
  for (int i = 0; i < 90; ++i) {
    const float x = HashUnit(i, 1, 67) * 800.0f;
    const float y = HashUnit(i, 2, 67) * 600.0f;
    const float r = 1.2f + HashUnit(i, 3, 67) * 2.4f;
    const Colour stone = Mix(Rgb(150, 132, 110), Rgb(200, 186, 160), HashUnit(i, 4, 67));
    FillShape(canvas, Ellipse{x + 0.8f, y + 0.9f, r * 1.3f, r}, Rgb(160, 132, 90), 0.5f);
    FillShape(canvas, Ellipse{x, y, r * 1.3f, r}, stone);
    FillShape(canvas, Ellipse{x - r * 0.3f, y - r * 0.3f, r * 0.5f, r * 0.4f}, Rgb(236, 226, 204), 0.6f);
  }
}

void PaintBoardFrame(Canvas& canvas, TextRasteriser& font, int left) {
  const auto l = static_cast<float>(left);
  const auto t = static_cast<float>(kBoardTop);
  const auto size = static_cast<float>(kBoardSize);
  FillShape(canvas, RoundedRect{l - 4.0f, t - 2.0f, l + size + 10.0f, t + size + 12.0f, 6.0f}, Rgb(90, 64, 30), 0.35f);
  FillShape(canvas, RoundedRect{l - 7.0f, t - 7.0f, l + size + 7.0f, t + size + 7.0f, 4.0f}, Rgb(52, 34, 20));
  FillShape(canvas, RoundedRect{l - 6.0f, t - 6.0f, l + size + 6.0f, t + size + 6.0f, 3.0f}, [](float x, float y) {
    // Dividing x by 40 but y by 3 stretches the noise sideways, which makes it look like wood
    // grain.
    const float grain = FractalNoise(x / 40.0f, y / 3.0f, 69, 3);
    return Mix(Rgb(120, 80, 44), Rgb(164, 114, 64), grain);
  });
  FillShape(canvas, RoundedRect{l - 1.0f, t - 1.0f, l + size + 1.0f, t + size + 1.0f, 1.0f}, Rgb(40, 26, 14));
  const LetteringStyle numbers{.pixelSize = 12, .top = Rgb(70, 46, 24), .bottom = Rgb(70, 46, 24)};
  for (int row = 1; row <= 10; ++row) {
    // Rows are 30 pixels high and the 15 aims at their middle: row 1 is lettered at y 267, row 10
    // at 537.
    DrawText(canvas, font, std::to_string(row), l - 20.0f, t + 15.0f + 30.0f * static_cast<float>(row - 1), numbers);
  }
}

Colour PlankAt(float x, float y) {
  constexpr float kPlank = 26.0f;
  // The plank number seeds the tone, grain and joint position, so neighbours differ. At y 60 it is
  // 2, with 8 pixels of that plank already passed. The cast rounds down only for y of zero or
  // more.
  const auto plank = static_cast<int>(y / kPlank);
  const float tone = HashUnit(plank, 0, 71);
  Colour wood = Mix(Rgb(128, 82, 44), Rgb(168, 112, 62), tone);
  const float grain = FractalNoise(x / 110.0f, y / 2.6f, 73 + static_cast<std::uint32_t>(plank), 4);
  wood = Mix(wood, Rgb(96, 58, 30), SmoothStep(0.45f, 0.8f, grain) * 0.55f);
  wood = Mix(wood, Rgb(190, 136, 82), SmoothStep(0.45f, 0.2f, grain) * 0.3f);
  const float inPlank = y - static_cast<float>(plank) * kPlank;
  if (inPlank < 2.0f) {
    return Rgb(34, 22, 14);  // caulking between planks
  }
  if (inPlank < 3.0f) {
    wood = Mix(wood, Rgb(206, 156, 100), 0.35f);
  }
  // Butt joints, staggered from plank to plank.
  const float offset = HashUnit(plank, 1, 71) * 230.0f;
  // Wraps the shifted x into 0 to 230, so a joint recurs every 230 pixels: x 100 with an offset of
  // 180 gives 280, hence 50. The caulking has returned earlier and runs unbroken past the joints.
  const float along = x + offset - std::floor((x + offset) / 230.0f) * 230.0f;
  if (along < 1.5f) {
    return Rgb(44, 28, 16);
  }
  return wood;
}

// The bottom row is exclusive, and the rail must be at least two rows high or the division below
// is by zero. For 224 to 238 the divisor is 13, so t runs from exactly 0 to 1.
void PaintBrassRail(Canvas& canvas, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    const float t = static_cast<float>(y - top) / static_cast<float>(bottom - top - 1);
    // Both halves meet in the same colour at 0.35, so no step shows.
    const Colour brass = t < 0.35f ? Mix(Rgb(246, 214, 130), Rgb(202, 158, 72), t / 0.35f)
                                   : Mix(Rgb(202, 158, 72), Rgb(110, 74, 30), (t - 0.35f) / 0.65f);
    for (int x = 0; x < 800; ++x) {
      canvas.Set(x, y, brass);
    }
  }
  // The dark edge lines replace the first and last gradient rows, so they have to follow the loop
  // above.
  for (int x = 0; x < 800; ++x) {
    canvas.Set(x, top, Rgb(60, 40, 18));
    canvas.Set(x, bottom - 1, Rgb(40, 26, 12));
  }
}

void PaintRivet(Canvas& canvas, float x, float y) {
  FillShape(canvas, Ellipse{x + 0.6f, y + 0.8f, 2.6f, 2.6f}, Rgb(40, 26, 12), 0.7f);
  FillShape(canvas, Ellipse{x, y, 2.4f, 2.4f}, Rgb(182, 140, 62));
  FillShape(canvas, Ellipse{x - 0.7f, y - 0.7f, 1.0f, 1.0f}, Rgb(250, 222, 150));
}

}  // namespace

Image MakeSand(TextRasteriser& font) {
  Canvas canvas(800, 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      // Adding a half samples the colour at the centre of the pixel.
      canvas.Set(x, y, SandAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    }
  }
  // Pebbles come before the frames, which hide those that fall under a board.
  PaintPebbles(canvas);
  for (const int left : kBoardLefts) {
    PaintBoardFrame(canvas, font, left);
  }
  // The deck band above casts its shadow onto the sand.
  for (int y = 238; y < 250; ++y) {
    for (int x = 0; x < 800; ++x) {
      // Opacity falls from 0.45 at row 238, just below the band, to about 0.04 at row 249. The
      // frames begin at row 245, so painting this after them shades their top edge too.
      canvas.Blend(x, y, Rgb(80, 56, 28), 0.45f * (1.0f - static_cast<float>(y - 238) / 12.0f));
    }
  }
  return Flatten(canvas);
}

Image MakeUpperBand(TextRasteriser& font) {
  Canvas canvas(800, 238);
  for (int y = 0; y < 224; ++y) {
    for (int x = 0; x < 800; ++x) {
      // The extra 6 starts the picture partway into a plank: the first caulking shows at rows 20
      // and 21 instead of along the top edge.
      canvas.Set(x, y, PlankAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f + 6.0f));
    }
  }
  PaintBrassRail(canvas, 224, 238);
  // Rivets run from x 20 to 740 along the middle of the rail: (224 + 238) / 2 = 231.
  for (float x = 20.0f; x < 800.0f; x += 60.0f) {
    PaintRivet(canvas, x, 231.0f);
  }
  // Shadows under the fleet panel and the menu button, which lie on the deck.
  FillShape(canvas, RoundedRect{553.0f, 64.0f, 658.0f, 170.0f, 7.0f}, Rgb(30, 18, 8), 0.5f);
  // Measures 101 by 33, one pixel more each way than the menu button's listed 100 by 32. The
  // button is drawn at a position held in the game state, so moving it there leaves this painted
  // shadow behind.
  FillShape(canvas, RoundedRect{157.0f, 163.0f, 258.0f, 196.0f, 8.0f}, Rgb(30, 18, 8), 0.5f);
  DrawText(canvas, font, "Broadside", 205.0f, 82.0f,
           {.pixelSize = 48,
            .top = Rgb(255, 232, 150),
            .bottom = Rgb(206, 142, 50),
            .outline = Rgb(34, 20, 10),
            .outlineWidth = 2.5f,
            .shadow = Rgb(20, 10, 4),
            .shadowDx = 3,
            .shadowDy = 4,
            .shadowOpacity = 0.6f});
  // Only the caption is painted in; the counts below it change during play and are written by the
  // battle screen at each frame.
  DrawText(canvas, font, "Enemy fleet afloat", 601.0f, 40.0f,
           {.pixelSize = 15,
            .top = Rgb(250, 236, 200),
            .bottom = Rgb(230, 206, 160),
            .outline = Rgb(34, 20, 10),
            .outlineWidth = 1.5f});
  return Flatten(canvas);
}

}  // namespace assetgen
