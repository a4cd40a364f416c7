#pragma once
// The SDL pixels and the text renderer behind a drawing surface, for the platform code that draws
// on it (pictures, text, modal boxes) and presents it. A whole-surface fill is kept pending and done
// only when something reads or draws over part of the surface: a frame that starts with an opaque
// full-screen picture never pays for its clear.

#include <cstdint>
#include <optional>

#include "platform/SdlHandles.h"
#include "platform/TextRenderer.h"

class SurfacePixels {
 public:
  // 16 bits per pixel (RGB565); throws PlatformError when SDL cannot make it.
  SurfacePixels(int width, int height);

  int Width() const { return pixels_->w; }
  int Height() const { return pixels_->h; }
  void Fill(std::uint16_t colour) { pendingFill_ = colour; }
  // Fills a rectangle with a 16-bit value, clipped to the surface.
  void FillRect(int x, int y, int w, int h, std::uint16_t colour);
  // The pixels, with any pending fill done.
  SDL_Surface* Pixels();
  // The pixels for a draw that covers every one of them.
  SDL_Surface* PixelsToCover();
  TextRenderer& Text() { return text_; }

 private:
  SurfacePtr pixels_;
  TextRenderer text_;
  std::optional<std::uint16_t> pendingFill_;
};
