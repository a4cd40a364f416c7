#pragma once
// The full-screen display: one 800 by 600 surface at 16 bits, presented whole once per frame,
// scaled to fit a borderless full-screen window (aspect kept), paced to the display's refresh.
// It also delivers the pointer events (any button; the position is read with GetCursorPos).

#include <functional>
#include <memory>

#include "platform/loop/Application.h"
#include "platform/pictures/PictureDamage.h"
#include "platform/pictures/PictureGeometry.h"
#include "platform/pictures/Surface.h"

class DisplayWindow;

class TDXDraw final : public LoopClient {
 public:
  explicit TDXDraw(TApplication& app);
  ~TDXDraw();
  TDXDraw(const TDXDraw&) = delete;
  TDXDraw& operator=(const TDXDraw&) = delete;

  std::function<void()> OnInitializing;
  std::function<void()> OnInitialize;
  std::function<void()> OnFinalize;
  std::function<void()> OnMouseDown;
  std::function<void()> OnMouseUp;
  std::function<void()> OnMouseMove;

  // Calls OnInitializing, opens the display, then OnInitialize. Fails with
  // PlatformError("Display mode cannot be changed (800x600 16bit)").
  void Initialize();
  // Shuts the display down and calls OnFinalize; also done by the destructor.
  void Finalize();
  bool Initialized() const;
  bool CanDraw() const;

  TDirectDrawSurface& Surface();
  // Presents the surface (with any modal box drawn over it) and waits for the next refresh
  // (the display's rate, 60 Hz if unknown). The headless offscreen and dummy video drivers of the
  // unit tests present without waiting.
  void Flip();

  // As the loop's client: a modal box over frames that no longer come is presented anyway; an
  // uncovered or resized window is redrawn, and a click takes the focus back; pointer positions
  // map through the window's scale, pointer events reach the handlers above, and the program
  // placing the pointer moves the system's; boxes are laid out on the surface.
  void IdleFrame(LoopClock::time_point) override;
  void WindowChanged(WindowChange change) override;
  std::optional<Point> PictureAt(WindowPoint at) const override;
  bool Input(const InputEvent& event) override;
  TDirectDrawSurface* ShownPicture() override;

 private:
  // The frame as shown: the surface, or a copy of it with the modal boxes painted over.
  TDirectDrawSurface& Composed();

  TApplication& app_;
  TDirectDrawSurface surface_{kPictureWidth, kPictureHeight};
  // What a modal box is painted on, so the game's own surface keeps exactly what the game drew.
  std::unique_ptr<TDirectDrawSurface> composite_;
  std::unique_ptr<DisplayWindow> window_;
  // What changed on the surface since the window was last presented to.
  PictureDamage unsent_ = PictureDamage::Whole();
  bool overlaidLast_ = false;
  bool presentedSinceIdle_ = false;
};
