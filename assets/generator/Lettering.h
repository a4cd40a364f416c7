#pragma once
// Painting text onto a canvas: a gradient fill, a dark outline and a drop shadow, centred on a point.

#include <string_view>

#include "assets/generator/Canvas.h"
#include "assets/generator/TextRasteriser.h"

namespace assetgen {

struct LetteringStyle {
  int pixelSize = 20;
  Colour top{};     // fill at the top of the capitals
  Colour bottom{};  // fill at the baseline
  Colour outline{};
  float outlineWidth = 0.0f;  // 0: none
  Colour shadow{};
  int shadowDx = 0;
  int shadowDy = 0;
  float shadowOpacity = 0.0f;  // 0: none
};

// Centres the ink horizontally on cx and the capitals vertically on cy.
void DrawText(Canvas& canvas, TextRasteriser& font, std::string_view text, float cx, float cy,
              const LetteringStyle& style);

}  // namespace assetgen
