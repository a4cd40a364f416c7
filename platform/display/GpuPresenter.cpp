/*
 * Draws the game's picture by uploading it to one streaming texture that SDL's renderer scales
 * into the window. Open makes the renderer, then the texture, and builds the presenter only once
 * it has both. Present refreshes the texture when the picture has changed; ShowAgain needs no
 * picture, since the texture keeps the last one. Both end in Show, which redraws the whole window.
 */
#include "platform/display/GpuPresenter.h"

#include "platform/pictures/PictureGeometry.h"

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

// Asked while the renderer's context is current, as it is right after the renderer is made.
std::string CurrentGlRenderer() {
  // A renderer that uses no OpenGL leaves no context current; the empty name then makes Describe
  // omit it.
  if (SDL_GL_GetCurrentContext() == nullptr) return "";
  const auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

std::unique_ptr<GpuPresenter> GpuPresenter::Open(SDL_Window* window, std::string& why) {
  // Nearest neighbour keeps every picture pixel sharp, as the software path does.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) {
    why = SDL_GetError();
    return nullptr;
  }
  const std::string glRenderer = CurrentGlRenderer();
  // SDL gives a texture its scale mode at creation, from the hint, so the hint has to be set
  // before this.
  TexturePtr texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                       kPictureWidth, kPictureHeight));
  if (!texture) {
    why = SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<GpuPresenter>(new GpuPresenter(std::move(renderer), std::move(texture), glRenderer));
}

GpuPresenter::GpuPresenter(RendererPtr renderer, TexturePtr texture, std::string glRenderer)
    : renderer_(std::move(renderer)), texture_(std::move(texture)), glRenderer_(std::move(glRenderer)) {
  SDL_RendererInfo info;
  // Asking for vsync does not guarantee it, so the renderer's own report is kept; DisplayWindow
  // passes it to the frame pacer.
  vsync_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void GpuPresenter::Present(SDL_Surface* picture, const PictureDamage& damage) {
  // The texture still holds an unchanged picture.
  if (!presented_ || !damage.IsUnchanged()) {
    // The first frame is uploaded even if reported unchanged, because a new texture holds no
    // picture yet. The upload takes the whole picture, however small the damage.
    SurfaceLock lock(picture);
    SDL_UpdateTexture(texture_.get(), nullptr, picture->pixels, picture->pitch);
  }
  presented_ = true;
  Show();
}

// The texture still holds the frame presented last.
void GpuPresenter::ShowAgain() {
  if (presented_) Show();
}

void GpuPresenter::Show() {
  // After a present the back buffer's contents are undefined, so the bars are cleared for every
  // frame.
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  const PixelRect shown = FitPicture(w, h);
  const SDL_Rect at{shown.x, shown.y, shown.w, shown.h};
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &at);
  SDL_RenderPresent(renderer_.get());
}

std::string GpuPresenter::Describe() const {
  SDL_RendererInfo info;
  const std::string name = SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "?";
  return "GPU, SDL's " + name + " renderer" + (glRenderer_.empty() ? "" : " on \"" + glRenderer_ + "\"") +
         (vsync_ ? ", vsync" : ", no vsync");
}
