#pragma once
// The draws that make one frame on a surface, in order, and what differs between two such frames.
// A pixel outside every draw that differs is the same in both frames, so only the differing draws'
// rectangles need drawing again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/pictures/PictureDamage.h"

class SurfaceArt;

struct DrawOp {
  enum class Kind { Fill, Picture, Text };
  Kind kind = Kind::Fill;
  // Where it may write, clipped to the surface.
  PixelRect bounds;
  // Whether it writes every pixel of its bounds, hiding what lies beneath.
  bool opaque = false;
  int x = 0;
  int y = 0;
  // Fill: its 16-bit value.
  std::uint16_t colour = 0;
  // Picture: what is drawn, and a digest of its pixels, so that another picture made later at the
  // same address is not taken for it.
  const SurfaceArt* art = nullptr;
  std::uint64_t artDigest = 0;
  // Text: as TextRenderer::Draw takes it.
  std::string text;
  int points = 0;
  std::uint32_t textColour = 0;
  std::optional<std::uint32_t> background;

  bool operator==(const DrawOp&) const = default;
};

// The rectangles where frame `now` may differ from frame `was`. Both start from the same state of
// the surface (a fill of all of it).
PictureDamage Differences(const std::vector<DrawOp>& was, const std::vector<DrawOp>& now);
