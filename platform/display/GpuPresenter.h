#pragma once
// Presents through SDL's accelerated renderer: the picture goes up as a texture, the GPU scales it
// (nearest neighbour) between black bars, and the present waits for the vertical blank.

#include <memory>
#include <string>

#include "platform/display/Presenter.h"

class GpuPresenter final : public Presenter {
 public:
  // The renderer for a window made with SDL_WINDOW_OPENGL; nullptr (with SDL's reason in `why`)
  // when the window gets none.
  static std::unique_ptr<GpuPresenter> Open(SDL_Window* window, std::string& why);

  void Present(SDL_Surface* picture, const PictureDamage& damage) override;
  // Every frame redraws the whole window anyway.
  void Redraw() override {}
  void ShowAgain() override;
  bool WaitsForVerticalBlank() const override { return vsync_; }
  std::string Describe() const override;

  // The OpenGL renderer's name ("" when the renderer is not OpenGL's).
  const std::string& GlRenderer() const { return glRenderer_; }

 private:
  GpuPresenter(RendererPtr renderer, TexturePtr texture, std::string glRenderer);
  // Draws the texture between black bars and presents.
  void Show();

  RendererPtr renderer_;
  TexturePtr texture_;
  std::string glRenderer_;
  bool vsync_ = false;
  bool presented_ = false;
};
