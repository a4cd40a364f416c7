#include "platform/display/WindowManager.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The 32-bit items of a window's property, at most `most` of them; none where the property is
// absent or of another type.
std::vector<unsigned long> PropertyItems(Display* display, Window of, Atom property, Atom type, long most) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, of, property, 0, most, False, type, &actual, &format, &count, &left, &data) ==
          Success &&
      actual == type && format == 32) {
    // Xlib hands 32-bit items over as longs.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

// The window a property names, or None.
Window WindowProperty(Display* display, Window of, Atom property) {
  const std::vector<unsigned long> items = PropertyItems(display, of, property, XA_WINDOW, 1);
  return items.size() == 1 ? items[0] : None;
}

// A running manager names its check window on the root window, and the check window names itself;
// a manager that has gone may leave the root's property behind, naming a window that is gone too.
bool WindowManagerRunning(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  XSync(display, False);
  const auto previous = XSetErrorHandler(IgnoreError);
  const Window named = WindowProperty(display, DefaultRootWindow(display), check);
  const bool running = named != None && WindowProperty(display, named, check) == named;
  XSync(display, False);
  XSetErrorHandler(previous);
  return running;
}

constexpr long kNetWmStateAdd = 1;
constexpr long kFromApplication = 1;

// Whether the window's _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN.
bool HasFullScreenState(Display* display, Window window) {
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  const std::vector<unsigned long> atoms = PropertyItems(display, window, state, XA_ATOM, 64);
  return std::find(atoms.begin(), atoms.end(), fullScreen) != atoms.end();
}

// The window's X handles; false for a window on another driver.
bool XWindowOf(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

bool NoWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  return XWindowOf(window, info) && !WindowManagerRunning(info.info.x11.display);
}

std::optional<bool> ManagerShowsFullScreen(SDL_Window* window) {
  // On X the manager's word is the window's state; SDL's idea of its place can be stale (openbox
  // moves it back without a word SDL hears).
  SDL_SysWMinfo info;
  if (!XWindowOf(window, info)) return std::nullopt;
  return HasFullScreenState(info.info.x11.display, info.info.x11.window);
}

bool AskFullScreenAgain(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!XWindowOf(window, info)) return false;
  // SDL asks only when its own idea of the state changes, which it has not: ask the manager as it
  // does, with the window manager's state message.
  Display* display = info.info.x11.display;
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = info.info.x11.window;
  request.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = kNetWmStateAdd;
  request.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
  request.xclient.data.l[3] = kFromApplication;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(display);
  return true;
}
