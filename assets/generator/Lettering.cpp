/*
 * Draws text in layers made from one coverage mask: shadow, outline, then gradient fill, each over
 * the last. DrawText measures the rendered ink to turn a centre point into a pen position and
 * baseline, and DrawTextAt renders the text again and passes the plain or dilated mask to Paint.
 */
#include "assets/generator/Lettering.h"

#include <cmath>
#include <cstddef>

namespace assetgen {
namespace {

// Grows the mask's ink by radius pixels on every side, with a soft edge.
TextMask Dilate(const TextMask& mask, float radius) {
  // The soft edge ends at radius + 0.5, which this margin holds: radius 1.6 gives 3 pixels. Moving
  // left and top back by the same amount keeps the ink in place.
  const int grow = static_cast<int>(std::ceil(radius)) + 1;
  TextMask out{mask.width + 2 * grow, mask.height + 2 * grow, mask.left - grow, mask.top - grow, {}};
  out.coverage.assign(static_cast<std::size_t>(out.width * out.height), 0.0f);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      float best = 0.0f;
      for (int dy = -grow; dy <= grow; ++dy) {
        for (int dx = -grow; dx <= grow; ++dx) {
          const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
          // Full weight up to radius - 0.5, falling to 0 at radius + 0.5: for radius 1.6 a pixel 1
          // away gets 1.1, capped to 1 below, and one 2 away gets 0.1.
          const float weight = radius + 0.5f - d;
          if (weight <= 0.0f) {
            continue;
          }
          // Subtracting grow maps back to the source mask, and near the margins this asks At for
          // positions outside it.
          const float v = mask.At(x - grow + dx, y - grow + dy) * (weight > 1.0f ? 1.0f : weight);
          // The maximum, not the sum, keeps overlapping ink from exceeding its own coverage.
          best = v > best ? v : best;
        }
      }
      out.coverage[static_cast<std::size_t>(y * out.width + x)] = best;
    }
  }
  return out;
}

void Paint(Canvas& canvas, const TextMask& mask, int penX, int baseline, Colour top, Colour bottom, float capTop,
           float opacity) {
  for (int y = 0; y < mask.height; ++y) {
    const float cy = static_cast<float>(baseline + mask.top + y);
    float t = (cy - capTop) / (static_cast<float>(baseline) - capTop);
    // Ink above the capitals or below the baseline, such as descenders, takes the end colour.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const Colour colour = Mix(top, bottom, t);
    for (int x = 0; x < mask.width; ++x) {
      canvas.Blend(penX + mask.left + x, baseline + mask.top + y, colour, mask.At(x, y) * opacity);
    }
  }
}

// Draws text with the left end of its baseline at (x, baseline).
void DrawTextAt(Canvas& canvas, TextRasteriser& font, std::string_view text, int x, int baseline,
                const LetteringStyle& style) {
  const TextMask mask = font.Render(text, style.pixelSize);
  const auto capTop = static_cast<float>(baseline - font.CapHeight(style.pixelSize));
  if (style.shadowOpacity > 0.0f) {
    const TextMask shadow = style.outlineWidth > 0.0f ? Dilate(mask, style.outlineWidth) : mask;
    // Passing one colour twice makes the gradient flat, so it does not matter that capTop is not
    // shifted with the shadow.
    Paint(canvas, shadow, x + style.shadowDx, baseline + style.shadowDy, style.shadow, style.shadow, capTop,
          style.shadowOpacity);
  }
  if (style.outlineWidth > 0.0f) {
    Paint(canvas, Dilate(mask, style.outlineWidth), x, baseline, style.outline, style.outline, capTop, 1.0f);
  }
  Paint(canvas, mask, x, baseline, style.top, style.bottom, capTop, 1.0f);
}

}  // namespace

void DrawText(Canvas& canvas, TextRasteriser& font, std::string_view text, float cx, float cy,
              const LetteringStyle& style) {
  const TextMask mask = font.Render(text, style.pixelSize);
  const float inkCentre = static_cast<float>(mask.left) + static_cast<float>(mask.width) * 0.5f;
  // The ink centre is measured from the pen: left 1 and width 40 put it at 21, so cx = 100 gives
  // penX 79.
  const auto penX = static_cast<int>(std::floor(cx - inkCentre + 0.5f));
  const auto baseline =
      static_cast<int>(std::floor(cy + static_cast<float>(font.CapHeight(style.pixelSize)) * 0.5f + 0.5f));
  DrawTextAt(canvas, font, text, penX, baseline, style);
}

}  // namespace assetgen
