/*
 * Paints a single cell-sized splash by laying shapes on a canvas from back to front, then flattens
 * it against the white key. Dark shapes go down first and smaller or unstroked light ones over
 * them, so the dark paint left showing becomes the outline. All positions hang on kCx and kWater,
 * which move the whole splash together.
 */
#include "assets/generator/Artwork.h"
#include "assets/generator/CellArt.h"
#include "assets/generator/Shapes.h"

namespace assetgen {

Image MakeMarker() {
  constexpr float kCx = 15.0f;
  constexpr float kWater = kCellTop + 20.0f;
  constexpr Colour kEdge = Rgb(16, 46, 86);
  Canvas canvas(kCellWidth, kCellHeight);
  // A splash seen from above and aslant: rings spreading on the water and a crown of spray.
  FillShape(canvas, EllipseRing{kCx, kWater, 13.5f, 6.5f, 2.4f}, kEdge);
  // Lies inside the dark ring before it: radii 12.8 to 11.8 within 13.5 to 11.1, leaving 0.7 pixel
  // of edge on both sides.
  FillShape(canvas, EllipseRing{kCx, kWater, 12.8f, 5.8f, 1.0f}, Rgb(160, 206, 234));
  FillShape(canvas, EllipseRing{kCx, kWater, 8.5f, 4.0f, 2.2f}, kEdge);
  FillShape(canvas, EllipseRing{kCx, kWater, 7.8f, 3.3f, 0.9f}, Rgb(190, 224, 244));
  const Polygon spray{{{kCx - 5.0f, kWater + 1.0f},
                       {kCx - 6.0f, kWater - 6.0f},
                       {kCx - 9.0f, kWater - 13.0f},
                       {kCx - 4.0f, kWater - 9.0f},
                       {kCx - 3.5f, kWater - 17.0f},
                       {kCx - 1.0f, kWater - 11.0f},
                       {kCx + 0.5f, kWater - 20.0f},
                       {kCx + 2.0f, kWater - 11.0f},
                       {kCx + 4.5f, kWater - 16.0f},
                       {kCx + 4.5f, kWater - 8.0f},
                       {kCx + 9.0f, kWater - 12.0f},
                       {kCx + 6.0f, kWater - 5.0f},
                       {kCx + 5.0f, kWater + 1.0f}}};
  // The stroke is centred on the outline, so the fill that follows hides its inner half and leaves
  // 0.9 pixel.
  StrokePolygon(canvas, spray, 1.8f, kEdge);
  FillShape(canvas, spray,
            [](float, float y) { return Mix(Rgb(214, 236, 248), Rgb(110, 172, 214), (y - kWater + 20.0f) / 21.0f); });
  for (const Point drop : {Point{kCx - 10.0f, kWater - 18.0f}, Point{kCx + 9.5f, kWater - 19.0f},
                           Point{kCx - 4.0f, kWater - 24.0f}, Point{kCx + 4.0f, kWater - 26.0f}}) {
    FillShape(canvas, Ellipse{drop.x, drop.y, 1.8f, 1.8f}, kEdge);
    FillShape(canvas, Ellipse{drop.x, drop.y, 1.0f, 1.0f}, Rgb(200, 228, 244));
  }
  return FlattenKeyed(canvas, kWhiteKey, 12);
}

}  // namespace assetgen
