#pragma once
// What the display holds inside the platform: the window, its software renderer, the picture's
// texture, the drawing surface and the frame pacing.

#include <memory>

#include "platform/SdlHandles.h"
#include "platform/TDXDraw.h"

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;

struct TDXDraw::Impl {
  // Opens the full-screen window; false (with SDL's reason on stderr) when the display cannot start.
  bool Open();
  void Close();
  // Shows the picture, with the open dialogs drawn over a copy of it.
  void Present(TApplication& app);
  // Waits for the next refresh by deadline, so frames neither drift nor burn a core.
  void Pace();
  // Where the picture lies in the window: scaled to fit keeping its proportions, centred between black bars.
  SDL_Rect PictureRect(int windowWidth, int windowHeight) const;
  // A window position (pointer events) to the picture pixel under it, clamped to the picture.
  ScreenPoint ToPicture(int windowX, int windowY) const;
  // Moves the system pointer to a picture point, mapped through the window's scale.
  void WarpPointer(ScreenPoint p) const;
  void TakeFocus() const;

  TDirectDrawSurface surface{kPictureWidth, kPictureHeight};
  std::unique_ptr<TDirectDrawSurface> composite;
  WindowPtr window;
  RendererPtr renderer;
  TexturePtr texture;
  bool initialized = false;
  bool paced = false;
  TApplication::Clock::duration period{};
  TApplication::Clock::time_point nextFrame{};
};

// Headless drivers (unit tests) show nothing anyone waits for: they neither pace nor hold modal boxes.
bool HeadlessVideoDriver();
