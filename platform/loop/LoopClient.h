#pragma once
// What the application loop knows of a component attached to it (the display, a timer, a socket,
// an open modal box): the few hooks it calls, and the plain records it hands them. A hook that
// means nothing to a component is left as it is and does nothing.

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/pictures/PictureGeometry.h"
#include "support/Point.h"

class TDirectDrawSurface;

// A change to the window that the client showing it must follow.
enum class WindowChange {
  Uncovered,
  Resized,
  // The player clicked the game while another window had the focus: the game takes it back, as
  // without a window manager nothing else would.
  FocusTakenBack,
};

// The keys that mean something to the game: a modal box's answers and its edit line.
enum class DialogKey { Enter, Escape, Backspace };

// One input event, with the pointer already in the 800 by 600 picture's coordinates.
struct InputEvent {
  enum class Kind {
    PointerMoved,
    PointerPressed,  // any button
    PointerReleased,
    PointerPlaced,  // the program moved the pointer (SetCursorPos), not the player
    Key,
    Text,
  };
  Kind kind = Kind::PointerMoved;
  Point at;               // the pointer events
  DialogKey key{};        // Key
  std::string_view text;  // Text: UTF-8, valid during the call

  static InputEvent Pointer(Kind kind, Point at) {
    InputEvent e;
    e.kind = kind;
    e.at = at;
    return e;
  }
  static InputEvent KeyDown(DialogKey key) {
    InputEvent e;
    e.kind = Kind::Key;
    e.key = key;
    return e;
  }
  static InputEvent Typed(std::string_view text) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = text;
    return e;
  }
};

// The loop's clock. A pass reads it once and hands that instant to every client it polls and every
// idle frame it runs, so the timers of one pass agree on the time.
using LoopClock = std::chrono::steady_clock;

class LoopClient {
 public:
  // Every pass, after the window's events, in the order the clients were attached: sockets and
  // window timers do their work here.
  virtual void Poll(LoopClock::time_point) {}
  // Every pass after every Poll, unless the window is minimised: frame timers deliver frames here.
  virtual void IdleFrame(LoopClock::time_point) {}
  // Told to every client, in the order they were attached.
  virtual void WindowChanged(WindowChange) {}
  // What a pointer position in the window means to the client: the picture pixel under it, if the
  // client shows the picture there. The first client that answers places the pointer.
  virtual std::optional<Point> PictureAt(WindowPoint) const { return std::nullopt; }
  // Offered to the newest client first; true when the client took the event, and no older client
  // then sees it (an open modal box takes the player's input, so the game's handlers get none).
  virtual bool Input(const InputEvent&) { return false; }
  // Draws over a finished frame before it is shown, in the order the clients were attached.
  virtual void PaintOver(TDirectDrawSurface&) const {}
  // The picture this client shows on a screen someone can see, if it shows one now: modal boxes
  // are laid out on it and shown over it.
  virtual TDirectDrawSurface* ShownPicture() { return nullptr; }

 protected:
  ~LoopClient() = default;
};
