/*
 * Paints the result panel in a winning and a losing version. One painter builds both from back to
 * front: frame and chart, title band, two lines of text, an emblem, then a socket near the foot.
 * Later layers cover what lies under them, so the order of the calls is part of the picture. The
 * versions differ in the words and colours handed in and in the emblem, and the finished canvas is
 * flattened to an image as the last step.
 */
#include "assets/generator/Artwork.h"
#include "assets/generator/FixedMath.h"
#include "assets/generator/Lettering.h"
#include "assets/generator/Shapes.h"

namespace assetgen {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 322;
constexpr int kFrame = 7;

// Filled by position in MakeResultTable, so the field order matters: swapping two colours would
// still compile. The colours form two vertical gradients, one for the band and one for the title.
struct TableLook {
  const char* title;
  const char* line;
  Colour bandTop;
  Colour bandBottom;
  Colour titleTop;
  Colour titleBottom;
};

constexpr float kCorner = 18.0f;

// A rounded brass frame round a sea chart: opaque wherever it is drawn, so the boards beneath never
// show through the words; only the corners outside the frame stay see-through.
void PaintFrameAndChart(Canvas& canvas) {
  const float w = static_cast<float>(kWidth), h = static_cast<float>(kHeight);
  FillShape(canvas, RoundedRect{0.0f, 0.0f, w, h, kCorner}, Rgb(40, 28, 14));
  // Each rectangle is inset one pixel further and its corner radius shrinks by the same amount, so
  // the curves keep a common centre and the rim has an even width.
  FillShape(canvas, RoundedRect{1.0f, 1.0f, w - 1.0f, h - 1.0f, kCorner - 1.0f},
            [h](float, float y) { return Mix(Rgb(250, 226, 160), Rgb(160, 114, 48), y / h); });
  FillShape(canvas, RoundedRect{2.0f, 2.0f, w - 2.0f, h - 2.0f, kCorner - 2.0f},
            [h](float, float y) { return Mix(Rgb(236, 196, 110), Rgb(130, 90, 36), y / h); });
  const float inner = static_cast<float>(kFrame);
  FillShape(canvas, RoundedRect{inner - 1.0f, inner - 1.0f, w - inner + 1.0f, h - inner + 1.0f, kCorner - inner + 1.0f},
            Rgb(40, 28, 14));
  FillShape(canvas, RoundedRect{inner, inner, w - inner, h - inner, kCorner - inner}, [w, h](float x, float y) {
    // Darker towards the rim, with the faint squares of a chart every 20 pixels.
    const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
    // The weight grows with the squared distance from the centre and a little with depth: the
    // centre gets 0.35 * 0.5 = 0.175, while a bottom corner reaches 0.55 * 2 + 0.35 = 1.45 and is
    // clamped to 1.
    const Colour c =
        Mix(Rgb(24, 48, 84), Rgb(10, 22, 44), Clamp(0.55f * (dx * dx + dy * dy) + 0.35f * y / h, 0.0f, 1.0f));
    const bool gridLine = static_cast<int>(x) % 20 == 10 || static_cast<int>(y) % 20 == 10;
    return gridLine ? Mix(c, Rgb(90, 130, 170), 0.16f) : c;
  });
}

void PaintStar(Canvas& canvas, float cx, float cy, float outer, Colour fill) {
  Polygon star;
  // Five points, alternating outer and inner radius, starting straight up.
  constexpr float kCos[] = {0.0f, 0.5878f, 0.9511f, 0.9511f, 0.5878f, 0.0f, -0.5878f, -0.9511f, -0.9511f, -0.5878f};
  constexpr float kSin[] = {-1.0f, -0.8090f, -0.3090f, 0.3090f, 0.8090f, 1.0f, 0.8090f, 0.3090f, -0.3090f, -0.8090f};
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? outer : outer * 0.42f;
    star.points.push_back({cx + kCos[i] * r, cy + kSin[i] * r});
  }
  // Stroked before the fill, so the fill covers whatever part of the outline falls inside the
  // star.
  StrokePolygon(canvas, star, 3.0f, Rgb(40, 26, 10));
  FillShape(canvas, star, [cy, outer, fill](float, float y) {
    // The blend runs from 0 at the top point to 1 at cy + outer, but the lowest points sit at
    // 0.809 of the radius, so it stops near 0.9 and the full fill colour is not reached.
    return Mix(Rgb(255, 240, 170), fill, (y - cy + outer) / (2.0f * outer));
  });
}

void PaintSinkingShip(Canvas& canvas, float cx, float cy) {
  const Colour hull = Rgb(70, 74, 88);
  const Polygon ship{
      {{cx - 46, cy + 4}, {cx + 30, cy - 30}, {cx + 42, cy - 24}, {cx + 24, cy + 6}, {cx - 30, cy + 18}}};
  StrokePolygon(canvas, ship, 3.0f, Rgb(20, 20, 28));
  FillShape(canvas, ship, hull);
  FillShape(canvas, Capsule{{cx - 4, cy - 8}, {cx - 20, cy - 40}, 2.2f}, Rgb(20, 20, 28));
  FillShape(canvas, Capsule{{cx - 4, cy - 8}, {cx - 20, cy - 40}, 1.2f}, hull);
  // Waves closing over the hull.
  for (int i = 0; i < 3; ++i) {
    // Each strip starts 7 pixels lower than the one before and is 14 narrower on either side, with
    // half widths of 76, 62 and 48.
    const float top = cy + 6.0f + 7.0f * static_cast<float>(i);
    const float half = 76.0f - 14.0f * static_cast<float>(i);
    Polygon wave;
    for (int step = 0; step <= 32; ++step) {
      const float x = cx - half + 2.0f * half * static_cast<float>(step) / 32.0f;
      wave.points.push_back({x, top + 2.0f * static_cast<float>(Sine(x / 6.0 + i))});
    }
    // The crest runs left to right, so the two lower corners follow right to left to close the
    // outline without crossing it.
    wave.points.push_back({cx + half, top + 6.0f});
    wave.points.push_back({cx - half, top + 6.0f});
    StrokePolygon(canvas, wave, 2.0f, Rgb(10, 24, 48));
    FillShape(canvas, wave, Mix(Rgb(70, 130, 190), Rgb(34, 76, 138), static_cast<float>(i) / 2.0f));
  }
}

Image PaintTable(TextRasteriser& font, const TableLook& look, bool won) {
  Canvas canvas(kWidth, kHeight);
  PaintFrameAndChart(canvas);
  constexpr float kBandTop = 20.0f, kBandBottom = 100.0f;
  FillShape(canvas, RoundedRect{20.0f, kBandTop, 380.0f, kBandBottom, 8.0f}, Rgb(40, 28, 14));
  FillShape(canvas, RoundedRect{22.0f, kBandTop + 2.0f, 378.0f, kBandBottom - 2.0f, 6.0f}, [&look](float, float y) {
    return Mix(look.bandTop, look.bandBottom, (y - kBandTop) / (kBandBottom - kBandTop));
  });
  DrawText(canvas, font, look.title, 200.0f, 60.0f,
           {.pixelSize = 52,
            .top = look.titleTop,
            .bottom = look.titleBottom,
            .outline = Rgb(24, 14, 6),
            .outlineWidth = 2.5f,
            .shadow = Rgb(0, 0, 0),
            .shadowDx = 3,
            .shadowDy = 4,
            .shadowOpacity = 0.6f});
  DrawText(canvas, font, look.line, 200.0f, 132.0f,
           {.pixelSize = 26,
            .top = Rgb(246, 236, 206),
            .bottom = Rgb(222, 204, 164),
            .outline = Rgb(10, 16, 30),
            .outlineWidth = 2.5f});
  if (won) {
    PaintStar(canvas, 200.0f, 198.0f, 36.0f, Rgb(214, 150, 40));
    PaintStar(canvas, 138.0f, 206.0f, 18.0f, Rgb(214, 150, 40));
    PaintStar(canvas, 262.0f, 206.0f, 18.0f, Rgb(214, 150, 40));
  } else {
    // The lowest wave strip ends at 206 + 20 + 6 = 232, above the socket that starts at 244.
    PaintSinkingShip(canvas, 200.0f, 206.0f);
  }
  // A socket for the confirm button, which the battle screen draws at (150, 250) of the table.
  FillShape(canvas, RoundedRect{143.0f, 244.0f, 257.0f, 288.0f, 10.0f}, Rgb(196, 152, 70));
  FillShape(canvas, RoundedRect{145.0f, 246.0f, 255.0f, 286.0f, 9.0f}, Rgb(10, 16, 30));
  return FlattenKeyed(canvas, kWhiteKey, 12);
}

}  // namespace

Image MakeResultTable(TextRasteriser& font, bool won) {
  if (won) {
    return PaintTable(
        font, {"Victory", "You won", Rgb(36, 74, 132), Rgb(16, 36, 76), Rgb(255, 236, 150), Rgb(214, 152, 52)}, true);
  }
  return PaintTable(
      font, {"Defeat", "You lost", Rgb(140, 34, 28), Rgb(72, 14, 12), Rgb(246, 226, 200), Rgb(214, 176, 140)}, false);
}

}  // namespace assetgen
