#pragma once
// The full-screen display: one 800 by 600 surface at 16 bits, presented whole once per frame,
// scaled to fit a borderless full-screen window (aspect kept), paced to the display's refresh.
// It also delivers the pointer events (left button; the position is read with GetCursorPos).

#include <functional>
#include <memory>

#include "platform/Application.h"
#include "platform/Surface.h"

class TDXDraw {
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
  // Presents the surface (with any modal dialog drawn over it) and waits for the next refresh
  // (the display's rate, 60 Hz if unknown). The headless offscreen and dummy video drivers of the
  // unit tests present without waiting.
  void Flip();

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  TApplication& app_;
  std::unique_ptr<Impl> impl_;
};
