#include "platform/display/TDXDraw.h"

#include <iostream>
#include <utility>

#include "platform/PlatformError.h"
#include "platform/display/DisplayWindow.h"
#include "platform/pictures/SurfacePixels.h"
#include "support/ScopeExit.h"

TDXDraw::TDXDraw(TApplication& app) : app_(app) { app_.Attach(*this); }

TDXDraw::~TDXDraw() {
  try {
    Finalize();
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  }
  app_.Detach(*this);
}

void TDXDraw::Initialize() {
  if (window_) return;
  if (OnInitializing) OnInitializing();
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) window_ = DisplayWindow::Open();
  if (!window_) throw PlatformError("Display mode cannot be changed (800x600 16bit)");
  // The pointer may have been placed before the window existed; make the system pointer agree.
  window_->WarpPointer(app_.GetCursorPos());
  if (OnInitialize) OnInitialize();
}

void TDXDraw::Finalize() {
  if (!window_) return;
  const ScopeExit close([this] {
    composite_.reset();
    window_.reset();
    unsent_ = PictureDamage::Whole();
  });
  if (OnFinalize) OnFinalize();
}

bool TDXDraw::Initialized() const { return window_ != nullptr; }

bool TDXDraw::CanDraw() const { return window_ && !window_->Minimised(); }

TDirectDrawSurface& TDXDraw::Surface() { return surface_; }

void TDXDraw::Flip() {
  if (!window_) return;
  unsent_.Add(surface_.TakeDamage());
  if (!window_->Minimised()) {
    const bool overlaid = app_.FramesOverlaid();
    // A box changes what is shown in ways the surface does not know, and so does its going.
    if (overlaid || overlaidLast_) unsent_.AddWhole();
    overlaidLast_ = overlaid;
    window_->Present(Composed().impl().Drawn(), unsent_);
    unsent_ = PictureDamage::Unchanged();
  }
  presentedSinceIdle_ = true;
  app_.FramePresented();
  window_->Pace();
}

TDirectDrawSurface& TDXDraw::Composed() {
  if (!app_.FramesOverlaid()) return surface_;
  if (!composite_) composite_ = std::make_unique<TDirectDrawSurface>(kPictureWidth, kPictureHeight);
  SDL_BlitSurface(surface_.impl().Drawn(), nullptr, composite_->impl().Pixels(), nullptr);
  app_.PaintOverFrame(*composite_);
  return *composite_;
}

void TDXDraw::IdleFrame(LoopClock::time_point) {
  const bool framesComing = std::exchange(presentedSinceIdle_, false);
  // A box open while no frame comes (frames stopped, or the box came from the frame itself) is
  // presented here, so it can be seen and answered anyway.
  if (framesComing || !window_ || !app_.FramesOverlaid()) return;
  Flip();
  // That present was the box's, not a frame: the next pass looks again.
  presentedSinceIdle_ = false;
}

void TDXDraw::WindowChanged(WindowChange change) {
  if (!window_) return;
  switch (change) {
    case WindowChange::Uncovered:
      window_->Uncovered(app_.Active());
      break;
    case WindowChange::Resized:
      window_->Resized();
      break;
    case WindowChange::FocusTakenBack:
      window_->TakeFocus();
      break;
  }
}

std::optional<Point> TDXDraw::PictureAt(WindowPoint at) const {
  if (!window_) return std::nullopt;
  return window_->PictureAt(at);
}

bool TDXDraw::Input(const InputEvent& event) {
  const auto deliver = [this](const std::function<void()>& handler) {
    if (handler) app_.Guard(handler);
    return true;
  };
  switch (event.kind) {
    case InputEvent::Kind::PointerMoved:
      return deliver(OnMouseMove);
    case InputEvent::Kind::PointerPressed:
      return deliver(OnMouseDown);
    case InputEvent::Kind::PointerReleased:
      return deliver(OnMouseUp);
    case InputEvent::Kind::PointerPlaced:
      if (window_) window_->WarpPointer(event.at);
      return true;
    case InputEvent::Kind::Key:
    case InputEvent::Kind::Text:
      return false;
  }
  return false;
}

TDirectDrawSurface* TDXDraw::ShownPicture() { return window_ && !HeadlessVideoDriver() ? &surface_ : nullptr; }
