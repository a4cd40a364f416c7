#include <dlfcn.h>

#include "platform/sound/SystemLibrary.h"

// The name the runtime package installs SDL_mixer under (libsdl2-mixer-2.0-0).
const char* const kMixerLibrary = "libSDL2_mixer-2.0.so.0";

void* OpenSystemLibrary(const char* library, std::string& failure) {
  // Never unmapped (RTLD_NODELETE): the sounds converted with it free themselves through it, and
  // libraries it brings do not all survive being unloaded.
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) failure = dlerror();
  return handle;
}

void* SystemLibraryFunction(void* library, const char* name) { return dlsym(library, name); }

void CloseSystemLibrary(void* library) { dlclose(library); }
