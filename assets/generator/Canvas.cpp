/*
 * Keeps the pixels row by row in one vector and composites paint onto them. Set and Blend drop
 * positions outside the canvas, while ColourAt and AlphaAt index unchecked, so their callers must
 * stay in range.
 */
#include "assets/generator/Canvas.h"

#include <cstddef>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Pixel{fill, 1.0f}) {}

Colour Canvas::ColourAt(int x, int y) const {
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)].colour;
}

float Canvas::AlphaAt(int x, int y) const {
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)].alpha;
}

void Canvas::Set(int x, int y, Colour colour, float alpha) {
  if (!Contains(x, y)) {
    return;
  }
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = {colour,
                                                                                                           alpha};
}

void Canvas::Blend(int x, int y, Colour colour, float opacity) {
  // Leaving at zero opacity also keeps the division below from becoming 0 / 0 on an empty pixel.
  if (!Contains(x, y) || opacity <= 0.0f) {
    return;
  }
  if (opacity > 1.0f) {
    opacity = 1.0f;
  }
  Pixel& p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  const float below = p.alpha * (1.0f - opacity);
  // Opacity 0.5 over coverage 0.5 leaves 0.25 below and 0.75 in all, so the new colour weighs two
  // thirds. Over an empty pixel it weighs 1, and the default black does not bleed in.
  const float alpha = opacity + below;
  // Colours are kept unpremultiplied, so weigh each side by its share of the result.
  p.colour = Mix(p.colour, colour, opacity / alpha);
  p.alpha = alpha;
}

}  // namespace assetgen
