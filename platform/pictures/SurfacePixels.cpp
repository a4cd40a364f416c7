/*
 * Records a frame's draws and replays what a reader needs of them. Fill starts the list and the
 * other draws append to it through Record; Settle compares it with the list already on the pixels,
 * reruns the draws that touch each changed rectangle and adds those rectangles to the damage.
 * Drawn, Pixels and TakeDamage settle first, so their callers get a finished frame.
 */
#include "platform/pictures/SurfacePixels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/PlatformError.h"

namespace {

bool Intersects(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Width or height comes out zero or negative when the two do not overlap; Clipped and Run check
// for that.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  return {left, top, std::min(a.x + a.w, b.x + b.w) - left, std::min(a.y + a.h, b.y + b.h) - top};
}

SDL_Rect ToSdlRect(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

SurfacePixels::SurfacePixels(int width, int height)
    : pixels_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565)) {
  if (!pixels_) throw PlatformError(std::string("Surface cannot be created: ") + SDL_GetError());
  // Recorded, not painted: the frame has its base fill from the start, so draws made before the
  // caller's first Fill are recorded too.
  Fill(0);
}

// On an 800-wide surface, 50 pixels at x = 780 keep 20; at x = 810 the width would be -10, so the
// empty rectangle is returned, which Record drops.
PixelRect SurfacePixels::Clipped(int x, int y, int w, int h) const {
  const PixelRect r = Intersection({x, y, w, h}, {0, 0, Width(), Height()});
  return r.w > 0 && r.h > 0 ? r : PixelRect{};
}

void SurfacePixels::Fill(std::uint16_t colour) {
  frame_.clear();
  settled_ = false;
  DrawOp op;
  op.kind = DrawOp::Kind::Fill;
  op.bounds = {0, 0, Width(), Height()};
  op.opaque = true;
  op.colour = colour;
  frame_.push_back(std::move(op));
}

void SurfacePixels::FillRect(int x, int y, int w, int h, std::uint16_t colour) {
  DrawOp op;
  op.kind = DrawOp::Kind::Fill;
  op.bounds = Clipped(x, y, w, h);
  op.opaque = true;
  op.colour = colour;
  Record(std::move(op));
}

void SurfacePixels::DrawArt(const SurfaceArt& art, int x, int y) {
  DrawOp op;
  op.kind = DrawOp::Kind::Picture;
  op.bounds = Clipped(x, y, art.Width(), art.Height());
  op.opaque = art.Opaque();
  op.x = x;
  op.y = y;
  op.art = &art;
  op.artDigest = art.Digest();
  Record(std::move(op));
}

void SurfacePixels::DrawText(int x, int y, std::string_view text, int points, std::uint32_t colour,
                             std::optional<std::uint32_t> background) {
  if (text.empty()) return;
  const TextExtent size = text_.RenderedSize(text, points, colour);
  DrawOp op;
  op.kind = DrawOp::Kind::Text;
  op.bounds = Clipped(x, y, size.width, size.height);
  op.opaque = background.has_value();
  op.x = x;
  op.y = y;
  op.text = std::string(text);
  op.points = points;
  op.textColour = colour;
  op.background = background;
  Record(std::move(op));
}

void SurfacePixels::Record(DrawOp op) {
  if (op.bounds.w == 0) return;
  // No frame is open after Pixels, so the draw runs now and reports its own damage.
  if (frame_.empty()) {
    Run(op, op.bounds);
    damage_.Add(op.bounds);
    return;
  }
  frame_.push_back(std::move(op));
  settled_ = false;
}

void SurfacePixels::Run(const DrawOp& op, const PixelRect& clip) {
  const PixelRect area = Intersection(op.bounds, clip);
  if (area.w <= 0 || area.h <= 0) return;
  SDL_Surface* target = pixels_.get();
  switch (op.kind) {
    case DrawOp::Kind::Fill: {
      const SDL_Rect rect = ToSdlRect(area);
      SDL_FillRect(target, &rect, op.colour);
      break;
    }
    case DrawOp::Kind::Picture:
      op.art->DrawClipped(target, op.x, op.y, area);
      break;
    case DrawOp::Kind::Text: {
      const SDL_Rect rect = ToSdlRect(area);
      // The renderer is given no rectangle, so the target's own clip confines it; left in place,
      // it would cut later draws too.
      SDL_SetClipRect(target, &rect);
      text_.Draw(target, op.x, op.y, op.text, op.points, op.textColour, op.background);
      SDL_SetClipRect(target, nullptr);
      break;
    }
  }
}

void SurfacePixels::Settle() {
  if (settled_) return;
  settled_ = true;
  // The same list again leaves both pixels and damage alone.
  if (frame_.empty() || frame_ == shown_) return;
  const PictureDamage changed = shown_.empty() ? PictureDamage::Whole() : Differences(shown_, frame_);
  const std::vector<PixelRect> whole{{0, 0, Width(), Height()}};
  for (const PixelRect& area : changed.IsWhole() ? whole : changed.Areas()) {
    // Whatever lies beneath the last opaque draw that covers the area is hidden by it; the frame's
    // fill covers every area.
    std::size_t first = frame_.size() - 1;
    while (first > 0 && !(frame_[first].opaque && Contains(frame_[first].bounds, area))) --first;
    // Starting from an opaque draw covers the old pixels, so text and keyed pictures are not laid
    // over their former selves.
    for (std::size_t i = first; i < frame_.size(); ++i) {
      if (Intersects(frame_[i].bounds, area)) Run(frame_[i], area);
    }
  }
  damage_.Add(changed);
  shown_ = frame_;
}

SDL_Surface* SurfacePixels::Drawn() {
  Settle();
  return pixels_.get();
}

SDL_Surface* SurfacePixels::Pixels() {
  // Must come before the clear, or draws still waiting would be lost.
  Settle();
  frame_.clear();
  DrawWholeNext();
  return pixels_.get();
}

void SurfacePixels::DrawWholeNext() {
  // With no known frame on the pixels, Settle takes everything as changed.
  shown_.clear();
  settled_ = false;
  damage_.AddWhole();
}

PictureDamage SurfacePixels::TakeDamage() {
  Settle();
  return std::exchange(damage_, PictureDamage::Unchanged());
}
