#pragma once
// What the display holds inside the platform: the window, the presenter chosen for it, the
// drawing surface and the frame pacing.

#include <memory>
#include <optional>

#include "platform/FramePacer.h"
#include "platform/PictureGeometry.h"
#include "platform/Presenter.h"
#include "platform/SdlHandles.h"
#include "platform/TDXDraw.h"

struct TDXDraw::Impl {
  // Opens the full-screen window and chooses its presenter, naming it on stderr; false (with SDL's
  // reason on stderr) when the display cannot start.
  bool Open();
  void Close();
  // Shows the picture, with the open dialogs drawn over a copy of it.
  void Present(TApplication& app);
  // Waits until the next frame is due, so frames neither drift nor burn a core.
  void Pace();
  // The window's size changed: the next frame redraws all of it.
  void Resized();
  // Part of the window was uncovered: while frames come the next one redraws all of it, otherwise
  // the frame presented last is shown again at once.
  void Exposed(bool framesComing);
  // Where the picture lies in the window now.
  PixelRect Shown() const;
  // A window position (pointer events) to the picture pixel under it, clamped to the picture.
  ScreenPoint ToPicture(int windowX, int windowY) const;
  // Moves the system pointer to a picture point, mapped through the window's scale.
  void WarpPointer(ScreenPoint p) const;
  void TakeFocus() const;

  TDirectDrawSurface surface{kPictureWidth, kPictureHeight};
  std::unique_ptr<TDirectDrawSurface> composite;
  WindowPtr window;
  std::unique_ptr<Presenter> presenter;
  bool initialized = false;
  bool paced = false;
  std::optional<FramePacer> pacer;
};

// Headless drivers (unit tests) show nothing anyone waits for: they neither pace nor hold modal boxes.
bool HeadlessVideoDriver();
