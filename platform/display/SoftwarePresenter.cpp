#include "platform/display/SoftwarePresenter.h"

#include <string>

namespace {

PixelLayout LayoutOf(const SDL_PixelFormat& format) {
  return {format.BytesPerPixel, format.Rmask, format.Gmask, format.Bmask, format.Amask};
}

SDL_Rect ToSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

SoftwarePresenter::SoftwarePresenter(SDL_Window* window) : window_(window) {
  // Made now, so that the first frame does not pay for it and Describe can name its format.
  SDL_GetWindowSurface(window_);
}

void SoftwarePresenter::BlitWhole(SDL_Surface* picture, SDL_Surface* target) {
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  SDL_Rect at = ToSdl(FitPicture(target->w, target->h));
  SDL_BlitScaled(picture, nullptr, target, &at);
}

void SoftwarePresenter::Present(SDL_Surface* picture, const PictureDamage& damage) {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  // The window cannot be drawn on at this moment: nothing is presented, the next frame tries again.
  if (target == nullptr) return;
  const PixelLayout layout = LayoutOf(*target->format);
  const bool remade = target != target_ || !shown_ || shown_->Width() != target->w || shown_->Height() != target->h ||
                      shown_->Scaler().Layout() != layout;
  target_ = target;
  sent_.clear();
  if (!PictureScaler::Supports(layout)) {
    shown_.reset();
    BlitWhole(picture, target);
    sent_.push_back({0, 0, target->w, target->h});
  } else {
    if (remade) shown_ = std::make_unique<WindowPicture>(layout, target->w, target->h);
    if (redraw_) shown_->Invalidate();
    SurfaceLock pictureLock(picture);
    SurfaceLock targetLock(target);
    for (const PixelRect& r :
         shown_->Update(static_cast<const std::uint16_t*>(picture->pixels), static_cast<std::size_t>(picture->pitch),
                        static_cast<std::uint8_t*>(target->pixels), static_cast<std::size_t>(target->pitch), damage)) {
      sent_.push_back(ToSdl(r));
    }
  }
  redraw_ = false;
  // Even with nothing to send: one present call per frame.
  SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
}

void SoftwarePresenter::ShowAgain() {
  // The surface still holds the frame, unless the window has changed size since.
  if (target_ != nullptr && SDL_GetWindowSurface(window_) == target_) SDL_UpdateWindowSurface(window_);
}

std::string SoftwarePresenter::Describe() const {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return std::string("software, the window's surface (") + SDL_GetError() + ")";
  const PixelRect shown = FitPicture(target->w, target->h);
  // Where the driver has no surface of its own to give (Wayland), SDL backs it with a texture.
  SDL_Renderer* backing = SDL_GetRenderer(window_);
  SDL_RendererInfo info;
  const std::string through = backing != nullptr && SDL_GetRendererInfo(backing, &info) == 0
                                  ? std::string(", through SDL's ") + info.name + " renderer"
                                  : "";
  return "software, the window's " + std::to_string(target->w) + "x" + std::to_string(target->h) + " " +
         SDL_GetPixelFormatName(target->format->format) + " surface, picture " + std::to_string(shown.w) + "x" +
         std::to_string(shown.h) +
         (PictureScaler::Supports(LayoutOf(*target->format)) ? "" : ", scaled by SDL's blitter") + through;
}
