/*
 * Paints a button as nested rounded rectangles, from a dark edge through a gold rim and a dark
 * line to a blue face, then adds gloss and the label and flattens the result. Each shape covers
 * the middle of the one before, so the order of the calls makes the layers.
 */
#include "assets/generator/Artwork.h"
#include "assets/generator/FixedMath.h"
#include "assets/generator/Lettering.h"
#include "assets/generator/Shapes.h"

namespace assetgen {

Image MakeButton(TextRasteriser& font, PictureSize size, std::string_view label) {
  const auto w = static_cast<float>(size.width);
  const auto h = static_cast<float>(size.height);
  const bool large = size.height > 40;
  // Each inset shrinks the radius too, so the corners stay roughly parallel: height 50 gives 16
  // for the edge, 15 for the rim, 12 for the dark line and 11 for the face.
  const float radius = h * 0.32f;
  const float rim = large ? 4.0f : 2.5f;
  Canvas canvas(size.width, size.height);
  FillShape(canvas, RoundedRect{0.0f, 0.0f, w, h, radius}, Rgb(26, 30, 46));
  FillShape(canvas, RoundedRect{1.0f, 1.0f, w - 1.0f, h - 1.0f, radius - 1.0f},
            [h](float, float y) { return Mix(Rgb(238, 200, 112), Rgb(128, 88, 34), y / h); });
  const float innerTop = 1.0f + rim;
  const float innerBottom = h - 1.0f - rim;
  FillShape(canvas, RoundedRect{1.0f + rim, innerTop, w - 1.0f - rim, innerBottom, radius - rim}, Rgb(20, 28, 50));
  FillShape(canvas, RoundedRect{2.0f + rim, innerTop + 1.0f, w - 2.0f - rim, innerBottom - 1.0f, radius - rim - 1.0f},
            [innerTop, innerBottom](float, float y) {
              const float t = (y - innerTop) / (innerBottom - innerTop);
              return Mix(Rgb(62, 104, 162), Rgb(20, 42, 88), t);
            });
  // Gloss over the upper half.
  FillShape(canvas,
            RoundedRect{3.0f + rim, innerTop + 2.0f, w - 3.0f - rim, innerTop + (innerBottom - innerTop) * 0.48f,
                        (radius - rim - 2.0f) > 1.0f ? radius - rim - 2.0f : 1.0f},
            Rgb(150, 186, 226), 0.22f);
  DrawText(canvas, font, label, w * 0.5f, h * 0.5f,
           {.pixelSize = large ? 26 : 16,
            .top = Rgb(252, 238, 186),
            .bottom = Rgb(232, 196, 112),
            .outline = Rgb(12, 18, 36),
            .outlineWidth = large ? 1.6f : 1.0f,
            .shadow = Rgb(4, 8, 20),
            .shadowDx = 1,
            .shadowDy = large ? 2 : 1,
            .shadowOpacity = 0.7f});
  // Pixels left less than half covered, such as the corners, become the white key; the margin of
  // 12 keeps drawn highlights from matching it.
  return FlattenKeyed(canvas, kWhiteKey, 12);
}

}  // namespace assetgen
