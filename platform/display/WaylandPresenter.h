#pragma once
// Presents on a native Wayland window in the output's own pixels: SDL keeps the window, its input
// and its events, and the picture, scaled by the game's scaler to the output's physical size, goes
// into shared-memory buffers attached to a subsurface of SDL's surface, at the output's integer scale
// (wl_surface_set_buffer_scale) or at its fractional one through a viewport where the compositor
// offers both. Only the rectangles that changed are drawn and damaged. Pointer positions map from
// the surface's logical pixels through the physical ones to the picture. Frames presented this way
// make no present call to SDL.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Presenter.h"
#include "platform/display/ShmBuffer.h"
#include "platform/display/SurfaceScale.h"
#include "platform/display/WaylandGlobals.h"
#include "platform/display/WindowPicture.h"

class WaylandPresenter final : public Presenter {
 public:
  // The presenter for a Wayland window on which nothing else presents: no renderer of SDL's, no
  // window surface asked for (SDL makes every Wayland window an OpenGL one, but its OpenGL surface
  // attaches nothing until it is drawn on); nullptr (with the reason in `why`) for any other.
  static std::unique_ptr<WaylandPresenter> Open(SDL_Window* window, std::string& why);
  ~WaylandPresenter() override;
  WaylandPresenter(const WaylandPresenter&) = delete;
  WaylandPresenter& operator=(const WaylandPresenter&) = delete;

  void Present(SDL_Surface* picture, const PictureDamage& damage) override;
  void Redraw() override { redraw_ = true; }
  void ShowAgain() override;
  bool WaitsForVerticalBlank() const override { return false; }
  std::string Describe() const override;
  std::optional<Point> PictureAt(WindowPoint at) const override;

 private:
  // Buffers in turn: one the compositor shows, one being drawn, one to spare while it holds both.
  static constexpr std::size_t kBuffers = 3;

  WaylandPresenter(SDL_Window* window, wl_surface* parent, std::unique_ptr<WaylandGlobals> globals);
  static void PreferredScale(void* data, wp_fractional_scale_v1*, std::uint32_t scale);
  // The scale the surface is shown at now.
  SurfaceScale Scale() const;
  // The window's physical size at that scale.
  WindowPoint PhysicalSize(SurfaceScale scale) const;
  // Makes buffers and the window's picture anew when the window's size or scale has changed.
  void Follow();
  // Gives SDL's surface, beneath the game's, a black buffer of the window's size and commits it,
  // which also shows the game's surface above it.
  void Underlay();
  // A buffer the compositor does not hold, made if need be; nullptr when it holds them all.
  ShmBuffer* FreeBuffer();
  // Attaches the buffer at the scale and commits it, damaged within `written`.
  void Commit(ShmBuffer& buffer, const std::vector<PixelRect>& written);

  SDL_Window* window_;
  // SDL's surface.
  wl_surface* parent_;
  std::unique_ptr<WaylandGlobals> globals_;
  // The game's, over SDL's.
  WlSurfacePtr surface_;
  SubsurfacePtr subsurface_;
  std::unique_ptr<ShmBuffer> underlay_;
  FractionalScalePtr fractionalScale_;
  ViewportPtr viewport_;
  // 0 until the compositor prefers a fractional scale.
  std::uint32_t preferred120_ = 0;
  // What the buffers are made for.
  SurfaceScale scale_;
  WindowPoint logical_;
  std::array<std::unique_ptr<ShmBuffer>, kBuffers> buffers_;
  ShmBuffer* latest_ = nullptr;
  std::unique_ptr<WindowPicture> shown_;
  // Changes not yet drawn into a buffer, while the compositor held every one.
  PictureDamage unsent_ = PictureDamage::Whole();
  bool redraw_ = true;
  // A buffer that could not be made is said once on stderr.
  bool bufferFailed_ = false;
};
