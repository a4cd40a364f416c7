#pragma once
// The SDL pixels and the text renderer behind a drawing surface, for the platform code that draws
// on it (pictures, text, modal boxes) and presents it.
//
// A frame begins with a fill of the whole surface; the draws after it are recorded, not done at
// once. When the pixels are read, only the rectangles where this frame's draws differ from those
// of the frame the pixels hold are drawn again, from the last opaque draw that covers each of them.
// An unchanged frame costs no pixel at all, and the reader learns what changed (TakeDamage)
// without comparing pictures. Code that writes the pixels directly (Pixels) ends this: the draws
// after it are done at once, until the next fill.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/SdlHandles.h"
#include "platform/pictures/DrawList.h"
#include "platform/pictures/TextRenderer.h"

// A picture the surface can draw again, within any rectangle of it.
class SurfaceArt {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Whether it writes every pixel of its rectangle.
  virtual bool Opaque() const = 0;
  // Its pixels in brief: equal for equal pictures.
  virtual std::uint64_t Digest() const = 0;
  // Draws it with its top-left corner at (x, y), writing only within `clip` (inside the target).
  virtual void DrawClipped(SDL_Surface* target, int x, int y, const PixelRect& clip) const = 0;

 protected:
  ~SurfaceArt() = default;
};

class SurfacePixels {
 public:
  // 16 bits per pixel (RGB565); throws PlatformError when SDL cannot make it.
  SurfacePixels(int width, int height);

  int Width() const { return pixels_->w; }
  int Height() const { return pixels_->h; }
  // Fills the whole surface: a new frame starts.
  void Fill(std::uint16_t colour);
  // Fills a rectangle with a 16-bit value, clipped to the surface.
  void FillRect(int x, int y, int w, int h, std::uint16_t colour);
  // Draws a picture, which must outlive the frame, with its top-left corner at (x, y).
  void DrawArt(const SurfaceArt& art, int x, int y);
  // Writes text as TextRenderer::Draw does.
  void DrawText(int x, int y, std::string_view text, int points, std::uint32_t colour,
                std::optional<std::uint32_t> background);

  // The pixels as drawn, to read.
  SDL_Surface* Drawn();
  // The pixels as drawn, to write directly; the next frame is drawn whole.
  SDL_Surface* Pixels();
  // Where the pixels changed since the last call (the first time: everything), with every draw done.
  PictureDamage TakeDamage();
  // The frame's draws are all done again when next read, as on a new surface.
  void DrawWholeNext();
  TextRenderer& Text() { return text_; }

 private:
  void Record(DrawOp op);
  // Brings the pixels up to the recorded frame.
  void Settle();
  void Run(const DrawOp& op, const PixelRect& clip);
  PixelRect Clipped(int x, int y, int w, int h) const;

  SurfacePtr pixels_;
  TextRenderer text_;
  // The frame being drawn, from its fill on; empty while draws are done at once.
  std::vector<DrawOp> frame_;
  // The frame the pixels hold; empty when they hold something else.
  std::vector<DrawOp> shown_;
  PictureDamage damage_ = PictureDamage::Whole();
  // Whether the pixels hold every draw recorded.
  bool settled_ = false;
};
