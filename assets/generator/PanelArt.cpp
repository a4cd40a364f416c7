/*
 * Draws the small fleet panel: a framed sheet of paper with four rows, holding ships of four cells
 * down to one. The frame and dividers are painted first, then the silhouettes over them, and the
 * result is flattened against the white key. Each ship is laid out from a fixed left edge, so just
 * its length changes with the cell count.
 */
#include "assets/generator/Artwork.h"
#include "assets/generator/Shapes.h"

namespace assetgen {
namespace {

constexpr Colour kPaper = Rgb(232, 222, 190);
constexpr Colour kInk = Rgb(36, 52, 78);

// A side view of a ship of the given number of cells, its cells marked along the hull.
void DrawShipSilhouette(Canvas& canvas, int cells, float centreY) {
  constexpr float kLeft = 8.0f;
  constexpr float kCellLength = 17.0f;
  // The extra 6 leaves room for the bow: four cells give 74, ending at x = 82, and one cell gives
  // 23, ending at 31.
  const float length = kCellLength * static_cast<float>(cells) + 6.0f;
  const float right = kLeft + length;
  const float deck = centreY - 1.0f;
  FillShape(canvas,
            Polygon{{{kLeft, deck},
                     {right - 6.0f, deck},
                     {right, deck - 2.5f},
                     {right - 5.0f, centreY + 6.0f},
                     {kLeft + 3.0f, centreY + 6.0f},
                     {kLeft, centreY + 3.0f}}},
            kInk);
  const float middle = kLeft + length * 0.45f;
  FillShape(canvas,
            Polygon{{{middle - 5.0f, deck},
                     {middle - 4.0f, centreY - 6.0f},
                     {middle + 5.0f, centreY - 6.0f},
                     {middle + 6.0f, deck}}},
            kInk);
  FillShape(canvas, Capsule{{middle - 1.0f, centreY - 6.0f}, {middle - 1.0f, centreY - 10.0f}, 1.3f}, kInk);
  // Marks go between cells, so counting starts at 1 and a one-cell ship gets none. The first mark
  // falls at x = 28.
  for (int cell = 1; cell < cells; ++cell) {
    const float x = kLeft + 3.0f + kCellLength * static_cast<float>(cell);
    FillShape(canvas, Capsule{{x, centreY + 1.0f}, {x, centreY + 4.5f}, 0.55f}, kPaper);
  }
}

}  // namespace

Image MakeFleetPanel() {
  constexpr float kRowCentres[] = {16.0f, 41.0f, 67.0f, 94.0f};
  Canvas canvas(103, 105);
  // Each rectangle covers the middle of the one before, leaving a 2-pixel dark rim and a 1.5-pixel
  // lighter band.
  FillShape(canvas, RoundedRect{0.0f, 0.0f, 103.0f, 105.0f, 7.0f}, Rgb(70, 46, 26));
  FillShape(canvas, RoundedRect{2.0f, 2.0f, 101.0f, 103.0f, 5.0f}, Rgb(172, 128, 62));
  FillShape(canvas, RoundedRect{3.5f, 3.5f, 99.5f, 101.5f, 2.0f}, kPaper);
  // These heights are the midpoints of neighbouring row centres, such as (16 + 41) / 2 = 28.5, and
  // must move with them.
  for (const float y : {28.5f, 54.0f, 80.5f}) {
    FillShape(canvas, Capsule{{7.0f, y}, {84.0f, y}, 0.5f}, Rgb(190, 170, 128));
  }
  int cells = 4;
  for (const float centre : kRowCentres) {
    DrawShipSilhouette(canvas, cells, centre);
    --cells;
  }
  return FlattenKeyed(canvas, kWhiteKey, 12);
}

}  // namespace assetgen
