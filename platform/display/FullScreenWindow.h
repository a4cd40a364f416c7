#pragma once
// The game's window over the whole screen. Under a window manager it is a full-screen window the
// manager keeps; on an X server without one it is a borderless window of the screen's size, which
// looks the same there and spares the 100 ms that SDL waits, at showing and at closing, for a
// manager to answer a full-screen request.

#include "platform/SdlHandles.h"
#include "platform/pictures/PictureGeometry.h"

// Opens and shows it, with `flags` added (SDL_WINDOW_OPENGL for the GPU); nullptr on failure,
// with SDL's reason in SDL_GetError.
WindowPtr OpenFullScreenWindow(Uint32 flags);

// Where the picture lies in the window now. The scaling is the game's own rather than SDL's
// logical size, whose pointer mapping depends on the window having the pointer's focus: warps and
// pointer events must agree either way.
PixelRect PictureIn(SDL_Window* window);

// Whether the window covers its display, as it does unless a manager shows it smaller or elsewhere;
// a window on bare X counts, being the screen's size already.
bool ShowsFullScreen(SDL_Window* window);
