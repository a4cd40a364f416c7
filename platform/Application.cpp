/*
 * Drives the game from one thread: ProcessMessages passes SDL events to HandleEvent, polls the
 * attached clients, then idles the frame timers, and Guard turns a handler's exception into a
 * report. A modal box is a nested loop, as RunModal calls ProcessMessages again from inside the
 * handler that asked for the box, so one pass may run within another. Such passes share the stack
 * of open boxes, the list of running components and the frame count, all kept in Impl.
 */
#include "platform/Application.h"

#include <algorithm>
#include <iostream>

#include "platform/ApplicationImpl.h"
#include "platform/PlatformError.h"
#include "platform/TDXDraw.h"
#include "platform/TDXDrawImpl.h"
#include "platform/TDXTimer.h"
#include "support/ScopeExit.h"

namespace {

// How long an idle pass (no frame presented) waits for an event before polling sockets again:
// briefly while frames may come, longer while the game is inactive and draws nothing.
constexpr int kIdleWaitMs = 5;
constexpr int kInactiveWaitMs = 50;
constexpr const char* kDialogCaption = "Broadside";

// Compares addresses only and never follows item, so it can be asked about a component that no
// longer exists.
template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <typename T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (!Contains(list, item)) list.push_back(item);
}

// The last pixel is one less than the size: in the 800 by 600 picture, (900, -5) becomes (799, 0).
ScreenPoint ClampToPicture(int x, int y) {
  return {std::clamp(x, 0, kPictureWidth - 1), std::clamp(y, 0, kPictureHeight - 1)};
}

ScreenPoint ToPicture(TDXDraw* display, int windowX, int windowY) {
  if (display == nullptr || !display->Initialized()) return ClampToPicture(windowX, windowY);
  return display->impl().ToPicture(windowX, windowY);
}

}  // namespace

TApplication::Impl::Impl(TApplication& owner) : app(owner) {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    throw PlatformError(std::string("The event loop cannot start: ") + SDL_GetError());
  }
  // Video may fail without ending the program, unlike events above; videoStarted then keeps the
  // destructor from quitting what never started.
  videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoStarted) std::cerr << "Video cannot start: " << SDL_GetError() << '\n';
}

TApplication::Impl::~Impl() {
  // The cursor belongs to SDL's video subsystem, so it must be freed before that subsystem quits.
  arrow.reset();
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void TApplication::Impl::HandleEvent(const SDL_Event& e) {
  // The box opened last is on top and takes the input; those beneath it wait until it closes.
  Dialog* dialog = dialogs.empty() ? nullptr : dialogs.back();
  // While a modal box is open the game's pointer handlers get nothing.
  const auto deliver = [&](const std::function<void()>& handler) {
    if (dialog == nullptr && display != nullptr && handler) app.Guard(handler);
  };
  switch (e.type) {
    case SDL_QUIT:
      terminated = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
          shown = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          shown = true;
          if (display != nullptr && display->Initialized()) display->impl().Exposed(Active());
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (display != nullptr && display->Initialized()) display->impl().Resized();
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
          // Until the first focus event, focused tells nothing, and a click does not try to take
          // the focus.
          focusKnown = focused = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focusKnown = true;
          focused = false;
          break;
        case SDL_WINDOWEVENT_CLOSE:
          terminated = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      // Stored before the handler runs, and under a modal box too, so GetCursorPos is already
      // current when a handler asks.
      cursor = ToPicture(display, e.motion.x, e.motion.y);
      deliver(display != nullptr ? display->OnMouseMove : nullptr);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Any button acts, as the game's handlers ignore which one it was.
      cursor = ToPicture(display, e.button.x, e.button.y);
      // A click on the game takes the focus back; without a window manager nothing else would.
      if (focusKnown && !focused && display != nullptr && display->Initialized()) {
        display->impl().TakeFocus();
        // Set at once, without waiting for SDL's focus event, so the next click does not ask
        // again.
        focused = true;
      }
      if (dialog != nullptr) dialog->PointerDown(cursor);
      deliver(display != nullptr ? display->OnMouseDown : nullptr);
      break;
    case SDL_MOUSEBUTTONUP:
      cursor = ToPicture(display, e.button.x, e.button.y);
      // dialog was read before this call, so a release that closes the box is still withheld from
      // the game.
      if (dialog != nullptr) dialog->PointerUp(cursor);
      deliver(display != nullptr ? display->OnMouseUp : nullptr);
      break;
    case SDL_KEYDOWN:
      if (dialog == nullptr) break;
      switch (e.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          dialog->Key(DialogKey::Enter);
          break;
        case SDLK_ESCAPE:
          dialog->Key(DialogKey::Escape);
          break;
        case SDLK_BACKSPACE:
          dialog->Key(DialogKey::Backspace);
          break;
        default:
          break;
      }
      break;
    case SDL_TEXTINPUT:
      if (dialog != nullptr) dialog->Text(e.text.text);
      break;
    default:
      break;
  }
}

// Keeps a component from being entered again while its own handler runs. If a timer's Idle throws,
// Guard opens a box whose passes skip that timer but still serve the other components.
void TApplication::Impl::RunOnce(const void* component, const std::function<void()>& f) {
  if (std::find(running.begin(), running.end(), component) != running.end()) return;
  running.push_back(component);
  // Calls nest strictly, so the last entry is this call's own. It is removed even when something
  // Guard does not catch passes through.
  const ScopeExit done([this] { running.pop_back(); });
  app.Guard(f);
}

bool TApplication::Impl::CanShowDialogs() const {
  return display != nullptr && display->Initialized() && !HeadlessVideoDriver();
}

// Returns once the box has a result, the program terminates or the display can no longer show it;
// in the last two cases the result may still be Open. The box must outlive the call, since the
// stack holds only its address.
void TApplication::Impl::RunModal(Dialog& dialog) {
  dialogs.push_back(&dialog);
  // The game hides the system pointer and draws its own; a box needs one that is always there.
  if (!arrow) arrow.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  if (arrow) SDL_SetCursor(arrow.get());
  SDL_ShowCursor(SDL_ENABLE);
  if (dialog.HasEditLine()) SDL_StartTextInput();
  const ScopeExit close([this] {
    dialogs.pop_back();
    // An outer box may still be editing: when an error box closes over a text prompt, text input
    // stays on and the pointer stays visible.
    const bool editing = std::any_of(dialogs.begin(), dialogs.end(), [](const Dialog* d) { return d->HasEditLine(); });
    if (!editing) SDL_StopTextInput();
    if (dialogs.empty()) SDL_ShowCursor(SDL_DISABLE);
  });
  while (dialog.Result() == DialogResult::Open && !terminated && CanShowDialogs()) {
    const std::uint64_t before = flips;
    app.ProcessMessages();
    // No frame came in this pass (frames stopped, or the box came from the frame itself): show the box anyway.
    if (flips == before && CanShowDialogs()) display->Flip();
  }
}

void TApplication::Impl::OpenPeerTextBox() {
  // Nested passes reach this point too. The test lets the box open only when no other box is open
  // and no component's handler is on the call stack.
  if (!dialogs.empty() || !running.empty()) return;
  const std::optional<std::string> message = peerText.TakeBox();
  if (!message) return;
  // Set up only after a text was taken, so each taken text is matched by one BoxClosed, even on
  // the paths that open no box.
  const ScopeExit closed([this] { peerText.BoxClosed(); });
  if (app.OnReport) {
    app.OnReport(*message);
    return;
  }
  // Headless, the line on stderr is the whole report.
  if (!CanShowDialogs()) return;
  Dialog box = Dialog::Message(display->Surface(), kDialogCaption, *message);
  RunModal(box);
}

// Paints in opening order, so the newest box covers the older ones.
void TApplication::Impl::PaintDialogs(TDirectDrawSurface& surface) const {
  const std::int64_t now = static_cast<std::int64_t>(SDL_GetTicks64());
  for (const Dialog* d : dialogs) d->Paint(surface, now);
}

TApplication::TApplication() : impl_(std::make_unique<Impl>(*this)) {}

TApplication::~TApplication() = default;

void TApplication::Run() {
  while (!Terminated()) ProcessMessages();
}

void TApplication::ProcessMessages() {
  Impl& d = *impl_;
  // Sleep only when the last pass presented no frame; a paced Flip already waits.
  const bool idle = d.flips == d.flipsAtLastPass;
  // Frames presented later in this pass raise flips above this mark, which tells the next pass not
  // to sleep.
  d.flipsAtLastPass = d.flips;
  d.peerText.Tick(Clock::now());
  SDL_Event e;
  // The wait takes the event off the queue, so it must be handled here before the loop below
  // drains the rest.
  if (idle && SDL_WaitEventTimeout(&e, d.Active() ? kIdleWaitMs : kInactiveWaitMs) == 1) d.HandleEvent(e);
  while (SDL_PollEvent(&e) == 1) d.HandleEvent(e);
  // Handlers may attach or detach components: walk copies, skipping what has gone meanwhile.
  for (LoopClient* client : std::vector<LoopClient*>(d.clients)) {
    // If one client's Poll detaches the next, the copy still holds that address but d.clients does
    // not, so it is skipped. A client attached meanwhile waits for the next pass.
    if (Contains(d.clients, client)) d.RunOnce(client, [client] { client->Poll(); });
  }
  // Sockets were polled above, so the connection is still served while minimised; frames and the
  // peer's report box wait for the window to be restored.
  if (d.minimised) return;
  for (TDXTimer* timer : std::vector<TDXTimer*>(d.timers)) {
    if (Contains(d.timers, timer)) d.RunOnce(timer, [timer] { timer->Idle(); });
  }
  d.OpenPeerTextBox();
}

// Only sets a flag: the current pass runs to its end, then Run and any nested RunModal loops see
// it and unwind.
void TApplication::Terminate() { impl_->terminated = true; }

bool TApplication::Terminated() const { return impl_->terminated; }

bool TApplication::Active() const { return impl_->Active(); }

ScreenPoint TApplication::GetCursorPos() const { return impl_->cursor; }

void TApplication::SetCursorPos(int x, int y) {
  // Updated here directly, so GetCursorPos gives the new place without waiting for a motion event.
  impl_->cursor = ClampToPicture(x, y);
  if (impl_->display != nullptr && impl_->display->Initialized()) impl_->display->impl().WarpPointer(impl_->cursor);
}

// Holds up its caller until the box closes, while RunModal keeps passes running.
void TApplication::ShowException(const std::exception& e) {
  const std::string message = e.what();
  std::cerr << message << std::endl;
  if (OnReport) {
    OnReport(message);
    return;
  }
  if (!impl_->CanShowDialogs()) return;
  Dialog box = Dialog::Message(impl_->display->Surface(), kDialogCaption, message);
  impl_->RunModal(box);
}

bool TApplication::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  if (OnQuery) return OnQuery(caption, prompt, value);
  if (!impl_->CanShowDialogs()) {
    std::cerr << "'" << caption << "' cannot be asked: no display" << std::endl;
    return false;
  }
  Dialog box = Dialog::Query(impl_->display->Surface(), caption, prompt, value);
  impl_->RunModal(box);
  // Anything but Ok counts as a refusal, including a box still Open because the program is
  // terminating, and value is left as it was.
  if (box.Result() != DialogResult::Ok) return false;
  value = box.Value();
  return true;
}

// Catches only what derives from std::exception. Changes f made before it threw are kept.
void TApplication::Guard(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ShowException(e);
  }
}

PeerTextReports& TApplication::PeerText() { return impl_->peerText; }

// The list holds plain pointers and owns nothing, so a client must detach before it is destroyed.
// Attaching twice still gives one Poll a pass.
void TApplication::Attach(LoopClient& client) { AddOnce(impl_->clients, &client); }

void TApplication::Detach(LoopClient& client) { std::erase(impl_->clients, &client); }

void TApplication::Attach(TDXDraw& display) { impl_->display = &display; }

void TApplication::Detach(TDXDraw& display) {
  // A newer display may have taken the place already: after attaching A and then B, detaching A
  // leaves B in use.
  if (impl_->display == &display) impl_->display = nullptr;
}

void TApplication::Attach(TDXTimer& timer) { AddOnce(impl_->timers, &timer); }

void TApplication::Detach(TDXTimer& timer) { std::erase(impl_->timers, &timer); }
