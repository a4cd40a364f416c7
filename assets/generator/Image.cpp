/*
 * Turns a painted canvas into 8-bit pixels. Flatten rounds the colours and ignores coverage;
 * FlattenKeyed uses coverage to choose between paint and key, then shifts paint that would look
 * too much like the key in 16 bits.
 */
#include "assets/generator/Image.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace assetgen {
namespace {

// Clamps before the cast, because converting an out-of-range float to an integer is undefined.
std::uint8_t ToByte(float value) {
  if (value <= 0.0f) {
    return 0;
  }
  if (value >= 255.0f) {
    return 255;
  }
  return static_cast<std::uint8_t>(value + 0.5f);
}

Rgb8 ToRgb8(Colour c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b)}; }

int Distance(std::uint8_t a, std::uint8_t b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)); }

bool TooClose(Rgb8 c, Rgb8 key, int margin) {
  const Rgb8 shown = As565(c);
  const Rgb8 keyShown = As565(key);
  // One channel that differs by margin is enough to tell the colours apart, so all three must be
  // near to count as too close.
  return Distance(shown.r, keyShown.r) < margin && Distance(shown.g, keyShown.g) < margin &&
         Distance(shown.b, keyShown.b) < margin;
}

// Pushes the channel already furthest from the key out to a safe distance (8 more covers the
// 16-bit rounding).
Rgb8 MoveAway(Rgb8 c, Rgb8 key, int margin) {
  // The pointers refer to the by-value parameter c, so the write through them below changes the
  // colour that is returned.
  std::array<std::uint8_t*, 3> channels{&c.r, &c.g, &c.b};
  const std::array<std::uint8_t, 3> keys{key.r, key.g, key.b};
  int best = 0;
  for (int i = 1; i < 3; ++i) {
    // A tie keeps the earlier channel, so a colour equal to the key moves in red.
    if (Distance(*channels[i], keys[i]) > Distance(*channels[best], keys[best])) {
      best = i;
    }
  }
  const int k = keys[best];
  const int v = *channels[best];
  // A key channel of 128 or more always pushes down, as there may be no room above: key 255 with
  // margin 12 gives 235. A lower one pushes to the side v is already on, and up when they are
  // equal.
  const bool down = k >= 128 ? true : (v < k);
  const int moved = down ? k - margin - 8 : k + margin + 8;
  *channels[best] = static_cast<std::uint8_t>(moved < 0 ? 0 : (moved > 255 ? 255 : moved));
  return c;
}

// The mean colour of the four pixels beside (x, y).
Colour Around(const Canvas& canvas, int x, int y) {
  // ColourAt does not check its range, so (x, y) must not lie on the border; the hole test in
  // FlattenKeyed ensures that.
  Colour sum;
  for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
    const Colour c = canvas.ColourAt(x + dx, y + dy);
    sum = {sum.r + c.r / 4.0f, sum.g + c.g / 4.0f, sum.b + c.b / 4.0f};
  }
  return sum;
}

}  // namespace

Rgb8 As565(Rgb8 c) {
  const int r = c.r >> 3;
  const int g = c.g >> 2;
  const int b = c.b >> 3;
  // Repeating the top bits in the low ones stretches the result over the full range: 31 becomes
  // 248 | 7 = 255, and 0 stays 0.
  return {static_cast<std::uint8_t>((r << 3) | (r >> 2)), static_cast<std::uint8_t>((g << 2) | (g >> 4)),
          static_cast<std::uint8_t>((b << 3) | (b >> 2))};
}

Image Flatten(const Canvas& canvas) {
  Image image{canvas.Width(), canvas.Height(), {}};
  image.pixels.reserve(static_cast<std::size_t>(canvas.Width() * canvas.Height()));
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      image.pixels.push_back(ToRgb8(canvas.ColourAt(x, y)));
    }
  }
  return image;
}

Image FlattenKeyed(const Canvas& canvas, Rgb8 key, int margin) {
  const int w = canvas.Width(), h = canvas.Height();
  const auto drawn = [&canvas](int x, int y) { return canvas.AlphaAt(x, y) >= 0.5f; };
  Image image{w, h, {}};
  image.pixels.reserve(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A lone pixel left out inside a shape shows as a hole once scaled up: it is drawn too.
      const bool hole = x > 0 && y > 0 && x + 1 < w && y + 1 < h && drawn(x - 1, y) && drawn(x + 1, y) &&
                        drawn(x, y - 1) && drawn(x, y + 1);
      if (!drawn(x, y) && !hole) {
        image.pixels.push_back(key);
        continue;
      }
      // A filled hole is itself less than half covered, so it takes its neighbours' mean colour
      // instead of its own.
      Rgb8 c = ToRgb8(drawn(x, y) ? canvas.ColourAt(x, y) : Around(canvas, x, y));
      if (TooClose(c, key, margin)) {
        c = MoveAway(c, key, margin);
      }
      image.pixels.push_back(c);
    }
  }
  return image;
}

}  // namespace assetgen
