#pragma once
// The display's full-screen window: opened with the presenter chosen for it, it shows the 16-bit
// picture scaled to fit (aspect kept) and paces the frames to the display's refresh.

#include <memory>

#include "platform/SdlHandles.h"
#include "platform/display/FramePacer.h"
#include "platform/display/Presenter.h"
#include "platform/pictures/PictureGeometry.h"

class DisplayWindow {
 public:
  // Opens the window and chooses its presenter, naming it on stderr; nullptr (with SDL's reason on
  // stderr) when the display cannot start.
  static std::unique_ptr<DisplayWindow> Open();

  bool Minimised() const;
  // Shows an 800 by 600 RGB565 picture, changed since the last one only within `damage`.
  void Present(SDL_Surface* picture, const PictureDamage& damage);
  // Waits until the next frame is due, so frames neither drift nor burn a core, and once a second
  // asks for full screen again if the window has lost it. The headless drivers of the unit tests
  // do neither.
  void Pace();
  // The window's size changed: the next frame redraws all of it. A window the manager shows
  // smaller than the screen or elsewhere is asked back to full screen, a few times in a row at most.
  void Resized();
  // Part of the window was uncovered: while frames come the next one redraws all of it, otherwise
  // the frame presented last is shown again at once. Full screen is asked for as by Resized.
  void Uncovered(bool framesComing);
  // The picture pixel under a window position, clamped to the picture.
  Point PictureAt(WindowPoint at) const;
  // Moves the system pointer to a picture point, mapped through the window's scale, where the
  // system lets a program move it: not under a Wayland compositor, natively or through XWayland.
  void WarpPointer(Point p) const;
  void TakeFocus() const;

 private:
  DisplayWindow(WindowPtr window, std::unique_ptr<Presenter> presenter);
  void KeepFullScreen();

  WindowPtr window_;
  std::unique_ptr<Presenter> presenter_;
  bool paced_;
  bool warps_;
  FramePacer pacer_;
  // A manager that will not show the window full screen is asked a few times, not without end.
  static constexpr int kFullScreenRequests = 5;
  int fullScreenRequestsLeft_ = kFullScreenRequests;
  FramePacer::Clock::time_point nextFullScreenCheck_{};
};

// Headless drivers (unit tests) show nothing anyone waits for: they neither pace nor hold modal boxes.
bool HeadlessVideoDriver();
