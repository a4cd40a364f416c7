#include "platform/TDXDraw.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <thread>

#include "platform/ApplicationImpl.h"
#include "platform/PlatformError.h"
#include "platform/SurfaceImpl.h"
#include "platform/TDXDrawImpl.h"

namespace {
constexpr int kFallbackRefreshHz = 60;
}  // namespace

bool HeadlessVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

bool TDXDraw::Impl::Open() {
  // The software renderer presents a frame in about 2 ms; GL on a software rasteriser burns every core.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Made at the screen's own size and place: without a window manager nobody else would resize
  // it, and a full-screen flag alone would leave a small window showing part of the picture.
  SDL_Rect bounds{SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kPictureWidth, kPictureHeight};
  if (SDL_GetDisplayBounds(0, &bounds) != 0) {
    bounds = {SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kPictureWidth, kPictureHeight};
  }
  window.reset(SDL_CreateWindow("Broadside", bounds.x, bounds.y, bounds.w, bounds.h,
                                SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS));
  if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (renderer) {
    texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                    kPictureWidth, kPictureHeight));
  }
  if (!texture) {
    std::cerr << "Display cannot start: " << SDL_GetError() << '\n';
    Close();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  // Typed text matters only while a prompt is open.
  SDL_StopTextInput();
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window.get());
  const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : kFallbackRefreshHz;
  period = std::chrono::duration_cast<TApplication::Clock::duration>(std::chrono::nanoseconds(1'000'000'000 / hz));
  paced = !HeadlessVideoDriver();
  nextFrame = TApplication::Clock::now();
  initialized = true;
  return true;
}

void TDXDraw::Impl::Close() {
  initialized = false;
  composite.reset();
  texture.reset();
  renderer.reset();
  window.reset();
}

void TDXDraw::Impl::Present(TApplication& app) {
  if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
  SDL_Surface* frame = surface.impl().Pixels();
  if (!app.impl().dialogs.empty()) {
    // The boxes go over a copy, so the game's own surface keeps exactly what the game drew.
    if (!composite) composite = std::make_unique<TDirectDrawSurface>(kPictureWidth, kPictureHeight);
    SDL_BlitSurface(frame, nullptr, composite->impl().Pixels(), nullptr);
    app.impl().PaintDialogs(*composite);
    frame = composite->impl().Pixels();
  }
  SDL_UpdateTexture(texture.get(), nullptr, frame->pixels, frame->pitch);
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer.get(), &w, &h);
  const SDL_Rect at = PictureRect(w, h);
  SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &at);
  SDL_RenderPresent(renderer.get());
}

void TDXDraw::Impl::Pace() {
  if (!paced) return;
  const auto now = TApplication::Clock::now();
  nextFrame += period;
  if (nextFrame > now) {
    std::this_thread::sleep_until(nextFrame);
  } else {
    nextFrame = now;
  }
}

// The scaling is done here rather than by SDL's logical size, whose pointer mapping depends on
// the window having the pointer's focus; warps and events must agree either way.
SDL_Rect TDXDraw::Impl::PictureRect(int windowWidth, int windowHeight) const {
  const double scale = std::min(static_cast<double>(windowWidth) / kPictureWidth,
                                static_cast<double>(windowHeight) / kPictureHeight);
  const int w = std::max(1, static_cast<int>(kPictureWidth * scale + 0.5));
  const int h = std::max(1, static_cast<int>(kPictureHeight * scale + 0.5));
  return SDL_Rect{(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

ScreenPoint TDXDraw::Impl::ToPicture(int windowX, int windowY) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window.get(), &w, &h);
  const SDL_Rect r = PictureRect(w, h);
  const auto map = [](int at, int origin, int size, int picture) {
    const long long offset = static_cast<long long>(at - origin) * picture;
    return std::clamp(static_cast<int>(offset >= 0 ? offset / size : -1), 0, picture - 1);
  };
  return {map(windowX, r.x, r.w, kPictureWidth), map(windowY, r.y, r.h, kPictureHeight)};
}

void TDXDraw::Impl::WarpPointer(ScreenPoint p) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window.get(), &w, &h);
  const SDL_Rect r = PictureRect(w, h);
  // Aim at the middle of the picture pixel so that mapping back lands on the same one.
  SDL_WarpMouseInWindow(window.get(), r.x + (p.x * r.w + r.w / 2) / kPictureWidth,
                        r.y + (p.y * r.h + r.h / 2) / kPictureHeight);
}

void TDXDraw::Impl::TakeFocus() const { SDL_SetWindowInputFocus(window.get()); }

TDXDraw::TDXDraw(TApplication& app) : app_(app), impl_(std::make_unique<Impl>()) { app_.Attach(*this); }

TDXDraw::~TDXDraw() {
  try {
    Finalize();
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  }
  app_.Detach(*this);
}

void TDXDraw::Initialize() {
  if (impl_->initialized) return;
  if (OnInitializing) OnInitializing();
  if (!app_.impl().videoStarted || !impl_->Open()) {
    throw PlatformError("Display mode cannot be changed (800x600 16bit)");
  }
  // The pointer may have been placed before the window existed; make the system pointer agree.
  impl_->WarpPointer(app_.GetCursorPos());
  if (OnInitialize) OnInitialize();
}

void TDXDraw::Finalize() {
  if (!impl_->initialized) return;
  struct Close {
    Impl& impl;
    ~Close() { impl.Close(); }
  } close{*impl_};
  if (OnFinalize) OnFinalize();
}

bool TDXDraw::Initialized() const { return impl_->initialized; }

bool TDXDraw::CanDraw() const {
  return impl_->initialized && (SDL_GetWindowFlags(impl_->window.get()) & SDL_WINDOW_MINIMIZED) == 0;
}

TDirectDrawSurface& TDXDraw::Surface() { return impl_->surface; }

void TDXDraw::Flip() {
  if (!impl_->initialized) return;
  impl_->Present(app_);
  ++app_.impl().flips;
  impl_->Pace();
}
