#include "platform/display/WindowManager.h"

bool NoWindowManager(SDL_Window*) { return false; }

// SDL keeps a full-screen window over its display's bounds itself; the bounds tell.
std::optional<bool> ManagerShowsFullScreen(SDL_Window*) { return std::nullopt; }

bool AskFullScreenAgain(SDL_Window*) { return false; }
