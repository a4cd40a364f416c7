#include "platform/display/WaylandPresenter.h"

#include <SDL_syswm.h>

#include <climits>
#include <iostream>
#include <utility>

namespace {

// Round trips waited, at most, for the compositor to name a fractional scale once the surface shows.
constexpr int kScaleRoundtrips = 3;

}  // namespace

std::unique_ptr<WaylandPresenter> WaylandPresenter::Open(SDL_Window* window, std::string& why) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WAYLAND) {
    why = "not a Wayland window";
    return nullptr;
  }
  std::unique_ptr<WaylandGlobals> globals = WaylandGlobals::Bind(info.info.wl.display, info.info.wl.surface, why);
  if (!globals) return nullptr;
  std::unique_ptr<WaylandPresenter> presenter(new WaylandPresenter(window, info.info.wl.surface, std::move(globals)));
  if (presenter->fractionalScale_) {
    // The compositor names a fractional scale only for a surface it shows: a black frame first.
    presenter->Follow();
    if (ShmBuffer* black = presenter->FreeBuffer()) {
      presenter->Commit(*black, {{0, 0, black->Width(), black->Height()}});
      for (int i = 0; i < kScaleRoundtrips && presenter->preferred120_ == 0; ++i) presenter->globals_->Roundtrip();
    }
  }
  return presenter;
}

WaylandPresenter::WaylandPresenter(SDL_Window* window, wl_surface* parent, std::unique_ptr<WaylandGlobals> globals)
    : window_(window),
      parent_(parent),
      globals_(std::move(globals)),
      surface_(wl_compositor_create_surface(globals_->Compositor())),
      subsurface_(wl_subcompositor_get_subsurface(globals_->Subcompositor(), surface_.get(), parent)) {
  // Frames go to a surface of the game's own over SDL's: SDL damages the whole of its surface with
  // each frame callback, which would make the compositor repaint all of it with every commit.
  wl_subsurface_set_desync(subsurface_.get());
  // Input passes through to SDL's surface beneath.
  const RegionPtr nowhere(wl_compositor_create_region(globals_->Compositor()));
  wl_surface_set_input_region(surface_.get(), nowhere.get());
  // SDL says nothing of a motion within the logical pixel it last reported; on a scaled output
  // that may be a move to another physical pixel, which the pointer picture must follow.
  globals_->OnMoveWithinPixel([window](WindowPoint at) {
    SDL_Event moved{};
    moved.type = SDL_MOUSEMOTION;
    moved.motion.timestamp = SDL_GetTicks();
    moved.motion.windowID = SDL_GetWindowID(window);
    moved.motion.state = SDL_GetMouseState(nullptr, nullptr);
    moved.motion.x = at.x;
    moved.motion.y = at.y;
    SDL_PushEvent(&moved);
  });
  // A fractional scale is of use only with a viewport to show the buffer at the surface's size.
  if (globals_->Viewporter() != nullptr && globals_->FractionalScales() != nullptr) {
    fractionalScale_.reset(wp_fractional_scale_manager_v1_get_fractional_scale(globals_->FractionalScales(), parent));
    static const wp_fractional_scale_v1_listener kListener{&PreferredScale};
    wp_fractional_scale_v1_add_listener(fractionalScale_.get(), &kListener, this);
    viewport_.reset(wp_viewporter_get_viewport(globals_->Viewporter(), surface_.get()));
  }
}

WaylandPresenter::~WaylandPresenter() = default;

void WaylandPresenter::PreferredScale(void* data, wp_fractional_scale_v1*, std::uint32_t scale) {
  static_cast<WaylandPresenter*>(data)->preferred120_ = scale;
}

SurfaceScale WaylandPresenter::Scale() const {
  if (preferred120_ != 0) return {static_cast<int>(preferred120_)};
  SDL_Rect bounds;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) bounds = {INT_MIN, INT_MIN, 0, 0};
  return SurfaceScale::Integer(globals_->OutputScale(bounds.x, bounds.y));
}

WindowPoint WaylandPresenter::PhysicalSize(SurfaceScale scale) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {scale.Physical(w), scale.Physical(h)};
}

void WaylandPresenter::Follow() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const SurfaceScale scale = Scale();
  if (shown_ && scale == scale_ && logical_ == WindowPoint{w, h}) return;
  scale_ = scale;
  logical_ = {w, h};
  for (auto& buffer : buffers_) buffer.reset();
  latest_ = nullptr;
  const WindowPoint size = PhysicalSize(scale);
  shown_ = std::make_unique<WindowPicture>(kXrgb8888Layout, size.x, size.y);
  unsent_.AddWhole();
  Underlay();
}

void WaylandPresenter::Underlay() {
  // A black buffer at SDL's scale of 1, the window's size, never drawn on again.
  std::string why;
  std::unique_ptr<ShmBuffer> underlay = ShmBuffer::Make(globals_->Shm(), logical_.x, logical_.y, why);
  if (!underlay) {
    if (!std::exchange(bufferFailed_, true)) std::cerr << "No frame shown: " << why << std::endl;
    return;
  }
  wl_surface_attach(parent_, underlay->Buffer(), 0, 0);
  if (wl_surface_get_version(parent_) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION) {
    wl_surface_damage_buffer(parent_, 0, 0, logical_.x, logical_.y);
  } else {
    wl_surface_damage(parent_, 0, 0, logical_.x, logical_.y);
  }
  wl_surface_commit(parent_);
  // The one it replaces goes only once the new one is attached.
  underlay_ = std::move(underlay);
  globals_->Dispatch();
}

ShmBuffer* WaylandPresenter::FreeBuffer() {
  for (auto& buffer : buffers_) {
    if (buffer && !buffer->Busy()) return buffer.get();
  }
  for (auto& buffer : buffers_) {
    if (buffer) continue;
    std::string why;
    buffer = ShmBuffer::Make(globals_->Shm(), shown_->Width(), shown_->Height(), why);
    if (!buffer && !std::exchange(bufferFailed_, true)) std::cerr << "No frame shown: " << why << std::endl;
    return buffer.get();
  }
  return nullptr;
}

void WaylandPresenter::Present(SDL_Surface* picture, const PictureDamage& damage) {
  globals_->Dispatch();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return;
  Follow();
  unsent_.Add(damage);
  if (unsent_.IsUnchanged() && !redraw_) return;
  // While the compositor holds every buffer the changes wait for the next frame.
  ShmBuffer* buffer = FreeBuffer();
  if (buffer == nullptr) return;
  buffer->CatchUp(latest_);
  if (redraw_) shown_->Invalidate();
  redraw_ = false;
  SurfaceLock lock(picture);
  const std::vector<PixelRect>& written =
      shown_->Update(static_cast<const std::uint16_t*>(picture->pixels), static_cast<std::size_t>(picture->pitch),
                     buffer->Pixels(), buffer->Pitch(), unsent_);
  unsent_ = PictureDamage::Unchanged();
  if (written.empty()) return;
  for (auto& other : buffers_) {
    if (other && other.get() != buffer) other->MissedFrame(written);
  }
  Commit(*buffer, written);
}

void WaylandPresenter::Commit(ShmBuffer& buffer, const std::vector<PixelRect>& written) {
  wl_surface* surface = surface_.get();
  wl_surface_attach(surface, buffer.Buffer(), 0, 0);
  if (scale_.IsInteger()) {
    wl_surface_set_buffer_scale(surface, scale_.per120 / 120);
    if (viewport_) wp_viewport_set_destination(viewport_.get(), -1, -1);
  } else {
    wl_surface_set_buffer_scale(surface, 1);
    wp_viewport_set_destination(viewport_.get(), logical_.x, logical_.y);
  }
  if (wl_surface_get_version(surface) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION) {
    for (const PixelRect& r : written) wl_surface_damage_buffer(surface, r.x, r.y, r.w, r.h);
  } else {
    wl_surface_damage(surface, 0, 0, INT32_MAX, INT32_MAX);
  }
  wl_surface_commit(surface);
  buffer.Attached();
  latest_ = &buffer;
  globals_->Dispatch();
}

void WaylandPresenter::ShowAgain() {
  if (latest_ != nullptr) Commit(*latest_, {{0, 0, latest_->Width(), latest_->Height()}});
}

std::optional<Point> WaylandPresenter::PictureAt(WindowPoint at) const {
  globals_->Dispatch();
  const FixedPoint precise = globals_->Trail().Behind(at).value_or(MiddleOf(at));
  const SurfaceScale scale = shown_ ? scale_ : Scale();
  const WindowPoint size = PhysicalSize(scale);
  return WindowToPicture(FitPicture(size.x, size.y), {scale.PhysicalPixel(precise.x), scale.PhysicalPixel(precise.y)});
}

std::string WaylandPresenter::Describe() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const SurfaceScale scale = Scale();
  const WindowPoint size = PhysicalSize(scale);
  const PixelRect shown = FitPicture(size.x, size.y);
  return "software, Wayland shared memory of the window's " + std::to_string(size.x) + "x" + std::to_string(size.y) +
         " pixels (" + std::to_string(w) + "x" + std::to_string(h) + " at scale " + scale.Text() +
         (scale.IsInteger() ? "" : " through a viewport") + "), picture " + std::to_string(shown.w) + "x" +
         std::to_string(shown.h);
}
