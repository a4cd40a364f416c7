#pragma once
// Presents on an X window whose pixels SDL cannot name (a screen of 30 bits), so that it has no
// surface for it: the picture is scaled straight into an image of the window's own visual, and
// only the rectangles that changed since the last frame are put on the window. Frames presented
// this way make no present call to SDL.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Presenter.h"
#include "platform/display/WindowPicture.h"

class XImagePresenter final : public Presenter {
 public:
  // The presenter for an X window whose visual the scaler can write; nullptr (with the reason in
  // `why`) for any other.
  static std::unique_ptr<XImagePresenter> Open(SDL_Window* window, std::string& why);
  ~XImagePresenter() override;
  XImagePresenter(const XImagePresenter&) = delete;
  XImagePresenter& operator=(const XImagePresenter&) = delete;

  void Present(SDL_Surface* picture, const PictureDamage& damage) override;
  void Redraw() override { redraw_ = true; }
  void ShowAgain() override;
  bool WaitsForVerticalBlank() const override { return false; }
  std::string Describe() const override;

 private:
  struct X;
  XImagePresenter(SDL_Window* window, std::unique_ptr<X> x, const PixelLayout& layout, int depth);
  // Sends a rectangle of the image to the window.
  void Put(const PixelRect& r) const;

  SDL_Window* window_;
  std::unique_ptr<X> x_;
  PixelLayout layout_;
  int depth_;
  bool redraw_ = true;
  // The window's pixels as this side keeps them, and what they show.
  std::vector<std::uint8_t> pixels_;
  std::unique_ptr<WindowPicture> shown_;
};
