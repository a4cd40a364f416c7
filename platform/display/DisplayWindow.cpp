#include "platform/display/DisplayWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "platform/display/FullScreenWindow.h"
#include "platform/display/GpuPresenter.h"
#include "platform/display/GpuSystem.h"
#include "platform/display/PresenterChoice.h"
#include "platform/display/SoftwarePresenter.h"
#include "platform/display/SystemPresenter.h"
#include "platform/display/VideoDriverChoice.h"
#include "platform/display/WindowManager.h"

namespace {

constexpr int kFallbackRefreshHz = 60;
constexpr std::chrono::seconds kFullScreenCheckPeriod{1};

// Whether to try the GPU, and why when not.
bool WantGpu(const std::optional<PresenterKind>& forced, std::string& why) {
  if (forced) {
    why = std::string("as ") + kPresenterVariable + " says";
    if (*forced == PresenterKind::Gpu) return true;
  }
  // Unless the GPU's path is asked for, a software rasteriser may still draw for the game.
  LimitSoftwareRasteriser();
  if (forced) return false;
  if (HeadlessVideoDriver()) {
    why = "headless video driver";
    return false;
  }
  return PrepareGpuProbe(why);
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

// The renderer's presenter on a new OpenGL window, for a window that has neither a surface nor an X
// image the scaler can write: slower without a GPU, but a picture.
WindowPtr OpenWithRenderer(std::unique_ptr<Presenter>& presenter, std::string& why) {
  WindowPtr window = OpenFullScreenWindow(SDL_WINDOW_OPENGL);
  std::string failure = SDL_GetError();
  if (window) {
    presenter = GpuPresenter::Open(window.get(), failure);
    if (presenter) return window;
  }
  why += "; no renderer either: " + failure;
  return nullptr;
}

// The window with the presenter for it: the GPU's where there is one worth having, otherwise the
// system's own before the window's surface (on Wayland the game's own buffers), otherwise the
// window's own surface, otherwise the system's own for a window without one (an X image of the
// window's pixels), otherwise SDL's renderer. No window: the reason is on stderr.
WindowPtr OpenWithPresenter(std::unique_ptr<Presenter>& presenter) {
  std::string complaint;
  const std::optional<PresenterKind> forced = ForcedPresenter(std::getenv(kPresenterVariable), complaint);
  if (!complaint.empty()) std::cerr << complaint << '\n';
  std::string why;
  WindowPtr window;
  if (WantGpu(forced, why)) {
    window = OpenFullScreenWindow(SDL_WINDOW_OPENGL);
    if (window) {
      presenter = GpuUnlessSoftware(window.get(), forced.has_value(), why);
    } else {
      why = std::string("no OpenGL window: ") + SDL_GetError();
    }
  }
  const bool wayland = std::strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0;
  // A probe's window serves the software path as well as a new one would, except on Wayland, where
  // the probe's renderer has drawn on the window's surface.
  if (!presenter && wayland && window) window.reset();
  if (!presenter) {
    if (!window) window = OpenFullScreenWindow(0);
    if (!window) {
      std::cerr << "Display cannot start: " << SDL_GetError() << '\n';
      return nullptr;
    }
  }
  // On Wayland the game's own buffers in the output's pixels, before anything asks SDL for the
  // window's surface, which SDL would back with a renderer of its own.
  if (!presenter && wayland) {
    std::string failure;
    presenter = OpenOwnBufferPresenter(window.get(), failure);
    if (!presenter) why += (why.empty() ? "" : "; ") + failure;
  }
  if (!presenter) {
    auto software = std::make_unique<SoftwarePresenter>(window.get());
    if (software->HasSurface()) {
      presenter = std::move(software);
    } else {
      why += (why.empty() ? "" : "; ") + std::string("the window has no surface: ") + SDL_GetError();
      software.reset();
      std::string failure;
      presenter = OpenSystemPresenter(window.get(), failure);
      if (!presenter) {
        why += "; " + failure;
        window.reset();
        window = OpenWithRenderer(presenter, why);
      }
      if (!window) {
        std::cerr << "Display cannot start: " << why << '\n';
        return nullptr;
      }
    }
  }
  std::cerr << "Presenting: " << presenter->Describe() << (why.empty() ? "" : " (" + why + ")") << std::endl;
  return window;
}

// Wayland has no pointer warps. XWayland stands in for one while the pointer is hidden by locking
// the pointer and moving it by relative motion from then on, so that every later click lands off
// by the distance warped, whenever the warp found the pointer over the window.
bool PointerWarps(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* display = SDL_GetDisplayName(std::max(SDL_GetWindowDisplayIndex(window), 0));
  return driver != nullptr && std::strcmp(driver, "wayland") != 0 && !XWaylandOutput(display != nullptr ? display : "");
}

FramePacer::Clock::duration RefreshPeriod(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : kFallbackRefreshHz;
  return std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::nanoseconds(1'000'000'000 / hz));
}

}  // namespace

bool HeadlessVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver == nullptr || HeadlessDriver(driver);
}

std::unique_ptr<DisplayWindow> DisplayWindow::Open() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return nullptr;
  // SDL falls back to a headless driver when it can open no display: a game nobody sees.
  if (HeadlessDriver(driver) && !DriverAskedFor(std::getenv(kVideoDriverVariable), driver)) {
    std::cerr << NoDisplayMessage(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")) << std::endl;
    return nullptr;
  }
  // Where the driver has a window surface of its own (X, and the headless drivers), it stays plain
  // memory that the software presenter writes itself; the others (Wayland) have one only through
  // a renderer of SDL's.
  if (std::strcmp(driver, "x11") == 0 || HeadlessDriver(driver)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Wayland cannot warp the pointer. SDL's stand-in for it, relative motion while the pointer is
  // hidden, applies every motion twice; the pointer stays where the player left it instead (the
  // game warps nothing there, but SDL would still lock the pointer for one).
  SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_EMULATE_MOUSE_WARP, "0");
  std::unique_ptr<Presenter> presenter;
  WindowPtr window = OpenWithPresenter(presenter);
  if (!window) return nullptr;
  SDL_ShowCursor(SDL_DISABLE);
  // Typed text matters only while a prompt is open.
  SDL_StopTextInput();
  return std::unique_ptr<DisplayWindow>(new DisplayWindow(std::move(window), std::move(presenter)));
}

DisplayWindow::DisplayWindow(WindowPtr window, std::unique_ptr<Presenter> presenter)
    : window_(std::move(window)),
      presenter_(std::move(presenter)),
      paced_(!HeadlessVideoDriver()),
      warps_(PointerWarps(window_.get())),
      pacer_(RefreshPeriod(window_.get()), presenter_->WaitsForVerticalBlank(), FramePacer::Clock::now()) {}

bool DisplayWindow::Minimised() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void DisplayWindow::Present(SDL_Surface* picture, const PictureDamage& damage) { presenter_->Present(picture, damage); }

void DisplayWindow::Pace() {
  if (!paced_) return;
  const bool deadlines = pacer_.SetsDeadlines();
  const auto now = FramePacer::Clock::now();
  const auto next = pacer_.NextFrame(now);
  if (pacer_.SetsDeadlines() != deadlines) {
    std::cerr << "The present does not wait for the vertical blank: frames are paced by deadline" << std::endl;
  }
  // No event tells when a manager drops the full-screen state: look now and then.
  if (now >= nextFullScreenCheck_) {
    nextFullScreenCheck_ = now + kFullScreenCheckPeriod;
    KeepFullScreen();
  }
  if (next > now) std::this_thread::sleep_until(next);
}

void DisplayWindow::Resized() {
  presenter_->Redraw();
  KeepFullScreen();
}

void DisplayWindow::Uncovered(bool framesComing) {
  KeepFullScreen();
  if (framesComing) {
    presenter_->Redraw();
  } else {
    presenter_->ShowAgain();
  }
}

void DisplayWindow::KeepFullScreen() {
  if (ShowsFullScreen(window_.get())) {
    fullScreenRequestsLeft_ = kFullScreenRequests;
  } else if (fullScreenRequestsLeft_ > 0 && AskFullScreenAgain(window_.get())) {
    --fullScreenRequestsLeft_;
  }
}

Point DisplayWindow::PictureAt(WindowPoint at) const {
  if (const std::optional<Point> p = presenter_->PictureAt(at)) return *p;
  return WindowToPicture(PictureIn(window_.get()), at);
}

void DisplayWindow::WarpPointer(Point p) const {
  if (!warps_) return;
  const WindowPoint at = PictureToWindow(PictureIn(window_.get()), p);
  SDL_WarpMouseInWindow(window_.get(), at.x, at.y);
}

void DisplayWindow::TakeFocus() const { SDL_SetWindowInputFocus(window_.get()); }
