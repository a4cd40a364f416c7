#pragma once
// What a drawing surface holds inside the platform: its SDL pixels and its text renderer.

#include <optional>

#include "platform/SdlHandles.h"
#include "platform/Surface.h"
#include "platform/TextRenderer.h"

// A whole-surface fill is kept pending and done only when something reads or draws over part of
// the surface: a frame that starts with an opaque full-screen picture never pays for its clear.
struct TDirectDrawSurface::Impl {
  SurfacePtr pixels;
  TextRenderer text;
  std::optional<std::uint16_t> pendingFill;

  // The pixels, with any pending fill done.
  SDL_Surface* Pixels() {
    if (pendingFill) {
      SDL_FillRect(pixels.get(), nullptr, *pendingFill);
      pendingFill.reset();
    }
    return pixels.get();
  }
  // The pixels for a draw that covers every one of them.
  SDL_Surface* PixelsToCover() {
    pendingFill.reset();
    return pixels.get();
  }
};

// Fills a rectangle of the surface with a 16-bit value, clipped to the surface.
inline void FillRect(TDirectDrawSurface& surface, int x, int y, int w, int h, std::uint16_t colour) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(surface.impl().Pixels(), &rect, colour);
}
