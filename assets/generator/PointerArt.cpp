/*
 * Paints an arrow pointer with a dark outline, a diagonal gradient and a translucent highlight,
 * then flattens it against the black key.
 */
#include "assets/generator/Artwork.h"
#include "assets/generator/Shapes.h"

namespace assetgen {

Image MakePointer() {
  Canvas canvas(43, 38);
  const Polygon arrow{
      {{2.0f, 2.0f}, {2.0f, 29.0f}, {9.0f, 23.0f}, {14.0f, 34.0f}, {19.5f, 31.5f}, {14.5f, 21.0f}, {24.0f, 21.0f}}};
  // Outline in dark grey, well clear of the black key.
  StrokePolygon(canvas, arrow, 2.6f, Rgb(52, 52, 62));
  // Must follow the stroke: it hides the inner half and leaves 1.3 pixels of outline outside.
  FillShape(canvas, arrow,
            [](float x, float y) { return Mix(Rgb(255, 246, 208), Rgb(222, 170, 74), (x + y) / 44.0f); });
  FillShape(canvas, Polygon{{{4.0f, 6.0f}, {4.0f, 14.0f}, {9.0f, 10.0f}}}, Rgb(255, 252, 236), 0.6f);
  return FlattenKeyed(canvas, kBlackKey, 40);
}

}  // namespace assetgen
