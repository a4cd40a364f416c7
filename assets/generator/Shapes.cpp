/*
 * Supplies the inside tests and pixel bounds that the FillShape template needs from a shape.
 * Bounds limit which pixels are visited, and Contains is then sampled within them, so bounds that
 * are too tight would cut a shape off. The outline stroke reuses the same contract through a local
 * shape built from capsules.
 */
#include "assets/generator/Shapes.h"

#include <algorithm>
#include <cstddef>

namespace assetgen {

// Rounds outwards and adds a pixel of margin: a span from 2.3 to 5.2 becomes 1 to 7. The box may
// leave the canvas, since FillShape clips it.
Box BoxAround(float left, float top, float right, float bottom) {
  return {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
          static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
}

bool Polygon::Contains(float x, float y) const {
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is included without repeating the
  // first point.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Point& a = points[i];
    const Point& b = points[j];
    // Counts edges crossed to the right of the point. Comparing both ends with the same strict
    // test counts a shared vertex consistently and skips horizontal edges, which would divide by
    // zero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

Box Polygon::Bounds() const {
  // Needs at least one point, as front() on an empty vector is undefined.
  float left = points.front().x, right = left, top = points.front().y, bottom = top;
  for (const Point& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return BoxAround(left, top, right, bottom);
}

bool Ellipse::Contains(float x, float y) const {
  const float dx = (x - cx) / rx;
  const float dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0f;
}

Box Ellipse::Bounds() const { return BoxAround(cx - rx, cy - ry, cx + rx, cy + ry); }

bool RoundedRect::Contains(float x, float y) const {
  if (x < left || x > right || y < top || y > bottom) {
    return false;
  }
  // Finds the nearest point of the rectangle shrunk by the radius; only in the corners can it be
  // farther away than the radius. The radius must not exceed half of either side, or the clamp
  // limits would cross.
  const float nx = std::clamp(x, left + radius, right - radius);
  const float ny = std::clamp(y, top + radius, bottom - radius);
  const float dx = x - nx;
  const float dy = y - ny;
  return dx * dx + dy * dy <= radius * radius;
}

Box RoundedRect::Bounds() const { return BoxAround(left, top, right, bottom); }

bool Capsule::Contains(float x, float y) const {
  const float vx = b.x - a.x;
  const float vy = b.y - a.y;
  const float length2 = vx * vx + vy * vy;
  // Projects the point onto the line and limits it to the segment, which produces the round ends.
  // With equal end points t is 0 and the capsule becomes a circle.
  float t = length2 > 0.0f ? ((x - a.x) * vx + (y - a.y) * vy) / length2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = x - (a.x + vx * t);
  const float dy = y - (a.y + vy * t);
  return dx * dx + dy * dy <= radius * radius;
}

Box Capsule::Bounds() const {
  return BoxAround(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
                   std::max(a.y, b.y) + radius);
}

bool EllipseRing::Contains(float x, float y) const {
  // The thickness must stay below both radii, because the inner ellipse divides by what is left of
  // them.
  return Ellipse{cx, cy, rx, ry}.Contains(x, y) && !Ellipse{cx, cy, rx - thickness, ry - thickness}.Contains(x, y);
}

Box EllipseRing::Bounds() const { return BoxAround(cx - rx, cy - ry, cx + rx, cy + ry); }

void StrokePolygon(Canvas& canvas, const Polygon& polygon, float width, Colour colour) {
  // One pass over the union of all edges, so corners are not painted twice.
  struct Outline {
    // Held by reference, which works because the outline lives only during the fill below.
    const Polygon& polygon;
    float radius;
    bool Contains(float x, float y) const {
      for (std::size_t i = 0, j = polygon.points.size() - 1; i < polygon.points.size(); j = i++) {
        if (Capsule{polygon.points[j], polygon.points[i], radius}.Contains(x, y)) {
          return true;
        }
      }
      return false;
    }
    Box Bounds() const {
      const Box inner = polygon.Bounds();
      // Rounded up so that a fractional radius is still covered: a width of 1.8 gives a radius of
      // 0.9 and grows the box by 1.
      const int grow = static_cast<int>(std::ceil(radius));
      return {inner.x0 - grow, inner.y0 - grow, inner.x1 + grow, inner.y1 + grow};
    }
  };
  FillShape(canvas, Outline{polygon, width * 0.5f}, colour);
}

}  // namespace assetgen
