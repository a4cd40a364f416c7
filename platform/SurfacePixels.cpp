/*
 * Makes the RGB565 pixels and settles the pending fill: Pixels() paints it once and forgets it,
 * while PixelsToCover() drops it unpainted.
 */
#include "platform/SurfacePixels.h"

#include <string>

#include "platform/PlatformError.h"

SurfacePixels::SurfacePixels(int width, int height)
    : pixels_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565)) {
  if (!pixels_) throw PlatformError(std::string("Surface cannot be created: ") + SDL_GetError());
}

void SurfacePixels::FillRect(int x, int y, int w, int h, std::uint16_t colour) {
  const SDL_Rect rect{x, y, w, h};
  // Pixels() paints a pending fill first; painted later, it would wipe out this rectangle.
  SDL_FillRect(Pixels(), &rect, colour);
}

SDL_Surface* SurfacePixels::Pixels() {
  if (pendingFill_) {
    SDL_FillRect(pixels_.get(), nullptr, *pendingFill_);
    pendingFill_.reset();
  }
  return pixels_.get();
}

SDL_Surface* SurfacePixels::PixelsToCover() {
  pendingFill_.reset();
  return pixels_.get();
}
