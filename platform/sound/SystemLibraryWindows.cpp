#include <windows.h>

#include "platform/sound/SystemLibrary.h"

const char* const kMixerLibrary = "SDL2_mixer.dll";

void* OpenSystemLibrary(const char* library, std::string& failure) {
  // Found beside the program first, where the game's own copy lies.
  HMODULE handle = LoadLibraryExA(library, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  if (handle == nullptr) failure = std::string(library) + ": Windows error " + std::to_string(GetLastError());
  return reinterpret_cast<void*>(handle);
}

void* SystemLibraryFunction(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

// Kept loaded, as on Linux: a sound freed after the mixer's last user still frees itself through it.
void CloseSystemLibrary(void*) {}
