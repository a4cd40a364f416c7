#pragma once
// Presents through the window's own surface: the picture is scaled straight into the window's
// pixel format, and only the rectangles that changed since the last frame are converted and sent.

#include <memory>
#include <vector>

#include "platform/display/Presenter.h"
#include "platform/display/WindowPicture.h"

class SoftwarePresenter final : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Window* window);

  // Whether SDL gives the window a surface (not for every driver, nor for every pixel format).
  bool HasSurface() const { return SDL_GetWindowSurface(window_) != nullptr; }

  void Present(SDL_Surface* picture, const PictureDamage& damage) override;
  void Redraw() override { redraw_ = true; }
  void ShowAgain() override;
  bool WaitsForVerticalBlank() const override { return false; }
  std::string Describe() const override;

 private:
  // Formats the scaler cannot write go through SDL's own scaled blit, a whole frame at a time.
  void BlitWhole(SDL_Surface* picture, SDL_Surface* target);

  SDL_Window* window_;
  // The surface last presented on; SDL makes a new one when the window's size changes.
  SDL_Surface* target_ = nullptr;
  bool redraw_ = true;
  std::unique_ptr<WindowPicture> shown_;
  std::vector<SDL_Rect> sent_;
};
