#pragma once
// Opening a shared library while the program runs, as the system does it: dlopen on Linux,
// LoadLibrary on Windows.

#include <string>

// The file SDL_mixer is opened from where the system looks for libraries.
extern const char* const kMixerLibrary;

// The opened library, never unloaded while the process lives; nullptr, with the loader's reason
// in `failure`, when it cannot be opened.
void* OpenSystemLibrary(const char* library, std::string& failure);
// A function of an opened library; nullptr when it has none of that name.
void* SystemLibraryFunction(void* library, const char* name);
// Lets go of the handle; the library stays mapped.
void CloseSystemLibrary(void* library);
