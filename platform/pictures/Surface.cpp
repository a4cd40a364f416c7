/*
 * Passes drawing and reading through to the SurfacePixels that each surface owns. Text takes its
 * font and brush from the canvas at the moment of the call, so later changes to them affect only
 * later text.
 */
#include "platform/pictures/Surface.h"

#include "platform/pictures/Rgb565.h"
#include "platform/pictures/SurfacePixels.h"

void TCanvas::TextOut(int x, int y, const std::string& text) {
  surface_.impl().DrawText(x, y, text, Font.Size, Font.Color,
                           Brush.Style == bsSolid ? std::optional<std::uint32_t>(Brush.Color) : std::nullopt);
}

// Text goes straight onto the surface, so there is nothing held to hand back.
void TCanvas::Release() {}

TDirectDrawSurface::TDirectDrawSurface(int width, int height) : impl_(std::make_unique<SurfacePixels>(width, height)) {}

// Defined here, where SurfacePixels is complete, as unique_ptr needs to delete it.
TDirectDrawSurface::~TDirectDrawSurface() = default;

int TDirectDrawSurface::Width() const { return impl_->Width(); }

int TDirectDrawSurface::Height() const { return impl_->Height(); }

void TDirectDrawSurface::Fill(std::uint16_t colour) { impl_->Fill(colour); }

std::uint16_t TDirectDrawSurface::Pixel(int x, int y) const {
  // Drawn first does the recorded draws, so the value read includes them.
  SDL_Surface* s = impl_->Drawn();
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  SurfaceLock lock(s);
  // The pitch counts bytes, so the row is found through a byte pointer before 16-bit values are
  // indexed.
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  return reinterpret_cast<const std::uint16_t*>(row)[x];
}

std::uint16_t TDirectDrawSurface::Rgb565(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return PackRgb565(r, g, b); }

TCanvas& TDirectDrawSurface::Canvas() { return canvas_; }

PictureDamage TDirectDrawSurface::TakeDamage() { return impl_->TakeDamage(); }

void TDirectDrawSurface::DrawWholeNext() { impl_->DrawWholeNext(); }
