#pragma once
// What the system's window manager is asked about the game's window: on X the manager's own
// properties and messages; on Windows, whose desktop always manages its windows, nothing.

#include <optional>

#include "platform/SdlHandles.h"

// Whether the window is on an X display that no manager runs, where a borderless window of the
// screen's size covers it as a full-screen window would.
bool NoWindowManager(SDL_Window* window);
// The manager's word on whether it shows the window full screen; nullopt where the system keeps
// no such word, and the window's place and size must tell.
std::optional<bool> ManagerShowsFullScreen(SDL_Window* window);
// Asks the manager again to show the window full screen: a manager may lose the request or drop
// the state soon after (weston's XWayland did, now and then, under load). X only; returns whether
// it asked.
bool AskFullScreenAgain(SDL_Window* window);
