#include <SDL.h>

#include "platform/pictures/FontFile.h"
#include "support/ScopeExit.h"

namespace {
constexpr const char* kFontName = "DejaVuSans.ttf";
}  // namespace

// Beside the program, wherever it was unpacked and whatever the current folder.
std::string FontFile() {
  char* base = SDL_GetBasePath();
  const ScopeExit release([base] { SDL_free(base); });
  return std::string(base != nullptr ? base : "") + kFontName;
}
