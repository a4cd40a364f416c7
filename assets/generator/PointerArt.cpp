#include <utility>
#include <vector>

#include "assets/generator/Artwork.h"
#include "assets/generator/Shapes.h"

namespace assetgen {

namespace {

// The game draws this picture 25 pixels right of and 5 above the pointer, and a click counts at
// 30 right and 2 below it, where the boards' grids and the buttons are drawn. So the arrow's tip,
// its drawn pixel nearest the top-left corner, is pixel (5, 7): the outline's round end at the
// tip vertex reaches half a pixel up and left of it.
constexpr Point kTipVertex{6.0f, 8.0f};
// The arrow is drawn with its tip at (0, 0) and scaled to end above the picture's bottom row.
constexpr float kScale = 0.85f;

Point Place(Point p) { return {kTipVertex.x + p.x * kScale, kTipVertex.y + p.y * kScale}; }

Polygon Placed(std::vector<Point> points) {
  for (Point& p : points) p = Place(p);
  return Polygon{std::move(points)};
}

}  // namespace

Image MakePointer() {
  Canvas canvas(43, 38);
  const Polygon arrow = Placed(
      {{0.0f, 0.0f}, {0.0f, 27.0f}, {7.0f, 21.0f}, {12.0f, 32.0f}, {17.5f, 29.5f}, {12.5f, 19.0f}, {22.0f, 19.0f}});
  // Outline in dark grey, well clear of the black key.
  StrokePolygon(canvas, arrow, 2.6f, Rgb(52, 52, 62));
  FillShape(canvas, arrow, [](float x, float y) {
    return Mix(Rgb(255, 246, 208), Rgb(222, 170, 74), (x - kTipVertex.x + y - kTipVertex.y) / (40.0f * kScale));
  });
  FillShape(canvas, Placed({{2.0f, 4.0f}, {2.0f, 12.0f}, {7.0f, 8.0f}}), Rgb(255, 252, 236), 0.6f);
  return FlattenKeyed(canvas, kBlackKey, 40);
}

}  // namespace assetgen
