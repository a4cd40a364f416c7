/*
 * Turns SDL events into the loop's state flags and into input events for the attached clients.
 * Window events set the flags that Active reads, while pointer, key and text events are passed to
 * Offer. Pointer positions are first mapped to picture pixels, and presses and releases must pass
 * the click filter before a client sees them. Quit and close requests only set terminated, which
 * RunModal's loop tests.
 */
#include "platform/loop/ApplicationImpl.h"

void TApplication::Impl::HandleEvent(const SDL_Event& e) {
  using Kind = InputEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
      terminated = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(e.window);
      break;
    case SDL_MOUSEMOTION:
      HandlePointer(Kind::PointerMoved, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Any button acts, as the game's handlers ignore which one it was.
      HandlePointer(Kind::PointerPressed, e.button.x, e.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      HandlePointer(Kind::PointerReleased, e.button.x, e.button.y);
      break;
    case SDL_KEYDOWN:
      // Repeats of a held key come through here too, so holding Backspace goes on deleting.
      HandleKey(e.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      // The event borrows SDL's buffer, so a client that keeps the text must copy it before the
      // call returns.
      Offer(InputEvent::Typed(e.text.text));
      break;
    default:
      break;
  }
}

void TApplication::Impl::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SHOWN:
      shown = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      shown = true;
      ForEachClient([](LoopClient& client) { client.WindowChanged(WindowChange::Uncovered); });
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      ForEachClient([](LoopClient& client) { client.WindowChanged(WindowChange::Resized); });
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      shown = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised = false;
      shown = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusKnown = focused = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // From here on being shown is no longer enough for Active, which now needs focused as well.
      focusKnown = true;
      focused = false;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      terminated = true;
      break;
    default:
      break;
  }
}

void TApplication::Impl::HandlePointer(InputEvent::Kind kind, int x, int y) {
  // Stored before anything is dropped, so even a press that goes no further updates the position.
  cursor = PictureAt({x, y});
  if (kind == InputEvent::Kind::PointerPressed && focusKnown && !focused) {
    // Set at once, so the next press does not take the focus back again.
    focused = true;
    ForEachClient([](LoopClient& client) { client.WindowChanged(WindowChange::FocusTakenBack); });
  }
  if (kind == InputEvent::Kind::PointerPressed && !clicks.Press(Clock::now())) return;
  // A dropped press takes its release with it: if settling ends at 500 ms, a press at 450 is
  // dropped, and so is its release at 520.
  if (kind == InputEvent::Kind::PointerReleased && !clicks.Release()) return;
  Offer(InputEvent::Pointer(kind, cursor));
}

Point TApplication::Impl::PictureAt(WindowPoint at) const {
  for (const LoopClient* client : clients) {
    if (const std::optional<Point> p = client->PictureAt(at)) return *p;
  }
  return ClampToPicture({at.x, at.y});
}

void TApplication::Impl::HandleKey(SDL_Keycode key) {
  const auto offer = [this](DialogKey meant) { Offer(InputEvent::KeyDown(meant)); };
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      offer(DialogKey::Enter);
      break;
    case SDLK_ESCAPE:
      offer(DialogKey::Escape);
      break;
    case SDLK_BACKSPACE:
      offer(DialogKey::Backspace);
      break;
    // Letters are not offered as keys; they arrive as SDL_TEXTINPUT.
    default:
      break;
  }
}
