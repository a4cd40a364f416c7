#pragma once
// The presenters of the system's own, beside SDL's: on Linux the game's own buffers on a native
// Wayland window, and an image of the window's pixels put through Xlib on an X window SDL has no
// surface for; none on Windows, where every window has a surface.

#include <memory>
#include <string>

#include "platform/display/Presenter.h"

// Tried before the window's surface is asked for (SDL would back a Wayland window's with a
// renderer of its own); nullptr, with the reason in `why`, where the system has none.
std::unique_ptr<Presenter> OpenOwnBufferPresenter(SDL_Window* window, std::string& why);
// Tried for a window that has no surface; nullptr, with the reason in `why`, where the system has none.
std::unique_ptr<Presenter> OpenSystemPresenter(SDL_Window* window, std::string& why);
