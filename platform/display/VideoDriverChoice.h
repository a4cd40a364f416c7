#pragma once
// The rules about the video driver SDL picked: whether it shows anything, whether the player asked
// for it, and what to say when there is no display to show the game on. SDL-free, for the tests.

#include <string>
#include <string_view>

// The variable that names SDL's video driver, or a comma-separated list of them to try.
inline constexpr const char* kVideoDriverVariable = "SDL_VIDEODRIVER";

// Whether the driver shows nothing anyone sees: SDL's offscreen and dummy drivers.
bool HeadlessDriver(std::string_view driver);

// Whether a value of kVideoDriverVariable (nullptr when unset) names the driver.
bool DriverAskedFor(const char* variable, std::string_view driver);

// The start-up complaint when SDL found no real display and fell back to a headless driver,
// naming what DISPLAY and WAYLAND_DISPLAY hold (nullptr when unset).
std::string NoDisplayMessage(const char* display, const char* waylandDisplay);

// Whether the video may start on X with an empty Compose table: SDL tries X first (the variable,
// nullptr when unset, names nothing or x11 first), there is an X display to try (DISPLAY, nullptr
// when unset), and the player names no Compose file (XCOMPOSEFILE). Xlib otherwise reads the
// locale's whole table when SDL opens its input method, a third of the start, for text the game
// never takes: the only text typed is a host's address.
bool ComposeTableSkippable(const char* variable, const char* display, const char* composeFile);

// Whether SDL's name for a display is one of XWayland's outputs ("XWAYLAND0" and on), which tells
// an X client that a Wayland compositor holds the real pointer.
bool XWaylandOutput(std::string_view displayName);
