#include "platform/display/FullScreenWindow.h"

#include <algorithm>

#include "platform/display/WindowManager.h"
#include "platform/pictures/PictureGeometry.h"
#include "support/ScopeExit.h"

namespace {

constexpr const char* kTitle = "Broadside";

}  // namespace

WindowPtr OpenFullScreenWindow(Uint32 flags) {
  // Loaded once for both windows below rather than again for the second.
  const bool gl = (flags & SDL_WINDOW_OPENGL) != 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  const ScopeExit unload([gl] {
    if (gl) SDL_GL_UnloadLibrary();
  });
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) bounds = {0, 0, kPictureWidth, kPictureHeight};
  WindowPtr window(SDL_CreateWindow(kTitle, bounds.x, bounds.y, bounds.w, bounds.h,
                                    flags | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN));
  if (!window) return nullptr;
  if (NoWindowManager(window.get())) {
    SDL_ShowWindow(window.get());
    return window;
  }
  // SDL waits until the manager changes the window's size or place, up to 100 ms each way: a
  // window smaller than the screen changes at once, going full screen and coming back.
  window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(bounds.w * 3 / 4, 1),
                                std::max(bounds.h * 3 / 4, 1),
                                flags | SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP));
  return window;
}

PixelRect PictureIn(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return FitPicture(w, h);
}

bool ShowsFullScreen(SDL_Window* window) {
  // Only a window the manager was asked to keep full screen; on bare X it is the screen's size anyway.
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != SDL_WINDOW_FULLSCREEN_DESKTOP) return true;
  if (const std::optional<bool> managerSays = ManagerShowsFullScreen(window)) return *managerSays;
  SDL_Rect bounds;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return true;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  const SDL_Rect shown{x, y, w, h};
  return SDL_RectEquals(&shown, &bounds) == SDL_TRUE;
}
