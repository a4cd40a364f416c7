#pragma once
// What a native Wayland client of a test's desktop is started with besides: the system's Wayland
// client side (Mesa's EGL, which SDL loads for every Wayland window, and the modules it loads and
// unloads again) leaks at exit where no suppression can name it, so a sanitized game checks its
// memory there without its leaks.

#include <string>
#include <vector>

inline std::vector<std::string> WaylandClientVariables() {
#ifdef BROADSIDE_SANITIZED
  return {"ASAN_OPTIONS=detect_leaks=0:halt_on_error=1"};
#else
  return {};
#endif
}
