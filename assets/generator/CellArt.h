#pragma once
// Pieces shared by the 30 x 40 cell pictures: the hull of one ship part and the water around it.
// The lower 30 rows cover the cell; the upper 10 reach into the cell above.

#include "assets/generator/Canvas.h"

namespace assetgen {

inline constexpr int kCellWidth = 30;
inline constexpr int kCellHeight = 40;
inline constexpr float kCellTop = 10.0f;

struct HullColours {
  Colour rim;
  Colour upper;
  Colour lower;
  Colour deck;
};

// A hull segment lifted by rise pixels above its resting place.
void DrawHullSegment(Canvas& canvas, float rise, const HullColours& colours);
// Foam and ripples along the waterline; phase in turns moves them along.
void DrawWaterline(Canvas& canvas, float waterline, double phase);

}  // namespace assetgen
