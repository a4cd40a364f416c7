/*
 * Creates an RGB565 surface, draws text on it and reads its pixels; a fill is only noted here and
 * painted by the next Pixels() call, which text and pixel reads both go through.
 */
#include "platform/Surface.h"

#include <string>

#include "platform/PlatformError.h"
#include "platform/SurfaceImpl.h"

void TCanvas::TextOut(int x, int y, const std::string& text) {
  auto& impl = surface_.impl();
  impl.text.Draw(impl.Pixels(), x, y, text, Font.Size, Font.Color,
                 Brush.Style == bsSolid ? std::optional<std::uint32_t>(Brush.Color) : std::nullopt);
}

// Text goes straight onto the surface, so there is nothing held to hand back.
void TCanvas::Release() {}

TDirectDrawSurface::TDirectDrawSurface(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565));
  if (!impl_->pixels) throw PlatformError(std::string("Surface cannot be created: ") + SDL_GetError());
}

TDirectDrawSurface::~TDirectDrawSurface() = default;

int TDirectDrawSurface::Width() const { return impl_->pixels->w; }

int TDirectDrawSurface::Height() const { return impl_->pixels->h; }

// A second fill before any drawing replaces the first, so only the last colour is painted.
void TDirectDrawSurface::Fill(std::uint16_t colour) { impl_->pendingFill = colour; }

std::uint16_t TDirectDrawSurface::Pixel(int x, int y) const {
  SDL_Surface* s = impl_->Pixels();
  // A point outside reads as 0, the same value as a black pixel.
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  SurfaceLock lock(s);
  // Rows lie pitch bytes apart, which can be more than two bytes per pixel of width, so the row is
  // found in bytes first.
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  return reinterpret_cast<const std::uint16_t*>(row)[x];
}

// The same truncation SDL_MapRGB and SDL's blitters use for RGB565.
std::uint16_t TDirectDrawSurface::Rgb565(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // For example (255, 128, 0) gives 31 << 11 | 32 << 5 | 0, which is 0xFC00.
  return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

TCanvas& TDirectDrawSurface::Canvas() { return canvas_; }
