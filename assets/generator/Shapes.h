#pragma once
// Anti-aliased filled shapes: each shape says which points lie inside it, and FillShape paints the
// pixels it covers, weighted by 4 x 4 samples per pixel.

#include <cmath>
#include <vector>

#include "assets/generator/Canvas.h"

namespace assetgen {

struct Point {
  float x = 0.0f;
  float y = 0.0f;
};

// Pixel bounds: x0 <= x < x1, y0 <= y < y1.
struct Box {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

Box BoxAround(float left, float top, float right, float bottom);

struct Polygon {
  std::vector<Point> points;
  bool Contains(float x, float y) const;
  Box Bounds() const;
};

struct Ellipse {
  float cx, cy, rx, ry;
  bool Contains(float x, float y) const;
  Box Bounds() const;
};

struct RoundedRect {
  float left, top, right, bottom, radius;
  bool Contains(float x, float y) const;
  Box Bounds() const;
};

// A thick line with round ends.
struct Capsule {
  Point a, b;
  float radius;
  bool Contains(float x, float y) const;
  Box Bounds() const;
};

// An elliptical band of the given thickness inside the ellipse's edge.
struct EllipseRing {
  float cx, cy, rx, ry, thickness;
  bool Contains(float x, float y) const;
  Box Bounds() const;
};

// Fraction of pixel (x, y) inside the shape.
template <class Shape>
float Coverage(const Shape& shape, int x, int y) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      if (shape.Contains(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * 0.25f,
                         static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * 0.25f)) {
        ++inside;
      }
    }
  }
  return static_cast<float>(inside) * (1.0f / 16.0f);
}

// paint(x, y) gives the colour at a pixel centre.
template <class Shape, class Paint>
void FillShape(Canvas& canvas, const Shape& shape, Paint paint, float opacity = 1.0f) {
  const Box box = shape.Bounds();
  for (int y = box.y0 < 0 ? 0 : box.y0; y < box.y1 && y < canvas.Height(); ++y) {
    for (int x = box.x0 < 0 ? 0 : box.x0; x < box.x1 && x < canvas.Width(); ++x) {
      const float covered = Coverage(shape, x, y);
      if (covered > 0.0f) {
        canvas.Blend(x, y, paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), covered * opacity);
      }
    }
  }
}

template <class Shape>
void FillShape(Canvas& canvas, const Shape& shape, Colour colour, float opacity = 1.0f) {
  FillShape(
      canvas, shape, [colour](float, float) { return colour; }, opacity);
}

// Strokes the closed outline of a polygon.
void StrokePolygon(Canvas& canvas, const Polygon& polygon, float width, Colour colour);

}  // namespace assetgen
