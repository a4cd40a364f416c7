#include "platform/TDXDraw.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

#include "platform/ApplicationImpl.h"
#include "platform/FullScreenWindow.h"
#include "platform/GpuPresenter.h"
#include "platform/PlatformError.h"
#include "platform/PresenterChoice.h"
#include "platform/SoftwarePresenter.h"
#include "platform/SurfaceImpl.h"
#include "platform/TDXDrawImpl.h"
#include "support/ScopeExit.h"

namespace {

constexpr int kFallbackRefreshHz = 60;

// Whether to try the GPU, and why when not.
bool WantGpu(const std::optional<PresenterKind>& forced, std::string& why) {
  if (forced) {
    why = std::string("as ") + kPresenterVariable + " says";
    return *forced == PresenterKind::Gpu;
  }
  if (HeadlessVideoDriver()) {
    why = "headless video driver";
    return false;
  }
  if (!HasGpuDevice("/dev")) {
    why = "no GPU device in /dev";
    return false;
  }
  // A probe that finds Mesa's llvmpipe is given up; it must not leave a thread per core behind.
  setenv("LP_NUM_THREADS", "0", 0);
  return true;
}

// The GPU's presenter, unless it cannot start or, unasked for, runs on a software rasteriser.
std::unique_ptr<Presenter> GpuUnlessSoftware(SDL_Window* window, bool forced, std::string& why) {
  std::string failure;
  std::unique_ptr<GpuPresenter> gpu = GpuPresenter::Open(window, failure);
  if (!gpu) {
    why = "no accelerated renderer: " + failure;
    return nullptr;
  }
  if (!forced && IsSoftwareRasteriser(gpu->GlRenderer())) {
    why = "\"" + gpu->GlRenderer() + "\" is a software rasteriser";
    return nullptr;
  }
  return gpu;
}

TApplication::Clock::duration RefreshPeriod(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : kFallbackRefreshHz;
  return std::chrono::duration_cast<TApplication::Clock::duration>(std::chrono::nanoseconds(1'000'000'000 / hz));
}

}  // namespace

bool HeadlessVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

bool TDXDraw::Impl::Open() {
  // The window's surface stays plain memory that the software presenter writes itself.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  std::string complaint;
  const std::optional<PresenterKind> forced = ForcedPresenter(std::getenv(kPresenterVariable), complaint);
  if (!complaint.empty()) std::cerr << complaint << '\n';
  std::string why;
  const bool tryGpu = WantGpu(forced, why);
  if (tryGpu) {
    window = OpenFullScreenWindow(SDL_WINDOW_OPENGL);
    if (window) {
      presenter = GpuUnlessSoftware(window.get(), forced.has_value(), why);
    } else {
      why = std::string("no OpenGL window: ") + SDL_GetError();
    }
  }
  if (!window) window = OpenFullScreenWindow(0);
  if (!window) {
    std::cerr << "Display cannot start: " << SDL_GetError() << '\n';
    return false;
  }
  if (!presenter) presenter = std::make_unique<SoftwarePresenter>(window.get());
  std::cerr << "Presenting: " << presenter->Describe() << (why.empty() ? "" : " (" + why + ")") << std::endl;
  SDL_ShowCursor(SDL_DISABLE);
  // Typed text matters only while a prompt is open.
  SDL_StopTextInput();
  paced = !HeadlessVideoDriver();
  pacer.emplace(RefreshPeriod(window.get()), presenter->WaitsForVerticalBlank(), TApplication::Clock::now());
  initialized = true;
  return true;
}

void TDXDraw::Impl::Close() {
  initialized = false;
  composite.reset();
  presenter.reset();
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
  presenter->Present(frame);
}

void TDXDraw::Impl::Pace() {
  if (!paced) return;
  const bool deadlines = pacer->SetsDeadlines();
  const auto now = TApplication::Clock::now();
  const auto next = pacer->NextFrame(now);
  if (pacer->SetsDeadlines() != deadlines) {
    std::cerr << "The present does not wait for the vertical blank: frames are paced by deadline" << std::endl;
  }
  if (next > now) std::this_thread::sleep_until(next);
}

void TDXDraw::Impl::Resized() {
  if (presenter) presenter->Redraw();
}

void TDXDraw::Impl::Exposed(bool framesComing) {
  if (!presenter) return;
  if (framesComing) {
    presenter->Redraw();
  } else {
    presenter->ShowAgain();
  }
}

// The scaling is done here rather than by SDL's logical size, whose pointer mapping depends on
// the window having the pointer's focus; warps and events must agree either way.
PixelRect TDXDraw::Impl::Shown() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window.get(), &w, &h);
  return FitPicture(w, h);
}

ScreenPoint TDXDraw::Impl::ToPicture(int windowX, int windowY) const {
  return WindowToPicture(Shown(), {windowX, windowY});
}

void TDXDraw::Impl::WarpPointer(ScreenPoint p) const {
  const WindowPoint at = PictureToWindow(Shown(), p);
  SDL_WarpMouseInWindow(window.get(), at.x, at.y);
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
  const ScopeExit close([this] { impl_->Close(); });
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
