/*
 * Answers questions about video drivers and displays purely from the strings passed in, so callers
 * read the environment themselves. Driver names are compared through SameName, which makes their
 * case irrelevant; the XWayland prefix is matched exactly.
 */
#include "platform/display/VideoDriverChoice.h"

#include <algorithm>
#include <cctype>

namespace {

// Giving both ends makes lengths count, so "x1" does not match "x11".
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string Described(const char* name, const char* value) {
  if (value == nullptr || *value == '\0') return std::string(name) + " is not set";
  return std::string(name) + "=" + value + " cannot be opened";
}

}  // namespace

bool HeadlessDriver(std::string_view driver) { return SameName(driver, "offscreen") || SameName(driver, "dummy"); }

// Takes one name at a time up to the next comma. Spaces are not trimmed: in "x11, wayland" the
// second name is " wayland" and matches nothing.
bool DriverAskedFor(const char* variable, std::string_view driver) {
  if (variable == nullptr) return false;
  std::string_view left(variable);
  while (true) {
    const std::size_t comma = left.find(',');
    if (SameName(left.substr(0, comma), driver)) return true;
    if (comma == std::string_view::npos) return false;
    left.remove_prefix(comma + 1);
  }
}

std::string NoDisplayMessage(const char* display, const char* waylandDisplay) {
  return "no display: " + Described("DISPLAY", display) + " and " + Described("WAYLAND_DISPLAY", waylandDisplay) +
         "; start the game on a desktop (" + kVideoDriverVariable + "=offscreen runs it unseen)";
}

// Only the first name in the list counts: "x11,wayland" passes and "wayland,x11" does not. A
// composeFile that is set but empty still counts as named.
bool ComposeTableSkippable(const char* variable, const char* display, const char* composeFile) {
  const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  if (!set(display) || composeFile != nullptr) return false;
  if (!set(variable)) return true;
  const std::string_view names(variable);
  return SameName(names.substr(0, names.find(',')), "x11");
}

bool XWaylandOutput(std::string_view displayName) { return displayName.starts_with("XWAYLAND"); }
