/*
 * Puts modal boxes on the game's picture and waits for their answers by running message passes
 * inside the caller. Exceptions, prompts and a peer's text share one path: a hook set on the
 * application goes first, otherwise BoxPicture finds a surface, a Dialog is laid out on it, and
 * RunModal returns once the box is done. With no surface, no box opens. OpenPeerTextBox and
 * FramesOverlaid read the count of open boxes that RunModal keeps.
 */
#include <iostream>

#include "platform/loop/ApplicationImpl.h"
#include "support/ScopeExit.h"

namespace {

constexpr const char* kDialogCaption = "Broadside";

}  // namespace

TDirectDrawSurface* TApplication::Impl::BoxPicture() const {
  TDirectDrawSurface* picture = nullptr;
  // ForEachClient cannot stop early, so the null test keeps the first picture found.
  ForEachClient([&picture](LoopClient& client) {
    if (picture == nullptr) picture = client.ShownPicture();
  });
  return picture;
}

void TApplication::Impl::RunModal(Dialog& dialog) {
  app.Attach(dialog);
  ++boxesOpen;
  // The game hides the system pointer and draws its own; a box needs one that is always there.
  if (!arrow) arrow.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  if (arrow) SDL_SetCursor(arrow.get());
  SDL_ShowCursor(SDL_ENABLE);
  if (dialog.HasEditLine()) {
    ++editLinesOpen;
    SDL_StartTextInput();
  }
  // Runs on exceptions too, as the caller's dialog must not stay attached once it is destroyed.
  // The counters let boxes nest: closing the second of two leaves 1, so the pointer stays visible
  // for the first.
  const ScopeExit close([this, &dialog] {
    app.Detach(dialog);
    if (dialog.HasEditLine() && --editLinesOpen == 0) SDL_StopTextInput();
    if (--boxesOpen == 0) SDL_ShowCursor(SDL_DISABLE);
    app.SettleClicks();
  });
  // The display shows the box even when no frame comes (frames stopped, or the box came from the
  // frame itself).
  while (dialog.Result() == DialogResult::Open && !terminated && BoxPicture() != nullptr) app.ProcessMessages();
}

void TApplication::Impl::OpenPeerTextBox() {
  // Tested before TakeBox, so a message that cannot be shown yet is not taken.
  if (boxesOpen > 0 || !running.empty()) return;
  const std::optional<std::string> message = peerText.TakeBox();
  if (!message) return;
  const ScopeExit closed([this] { peerText.BoxClosed(); });
  if (app.OnReport) {
    app.OnReport(*message);
    return;
  }
  // Headless, the line on stderr is the whole report.
  TDirectDrawSurface* picture = BoxPicture();
  if (picture == nullptr) return;
  Dialog box = Dialog::Message(*picture, kDialogCaption, *message);
  RunModal(box);
}

void TApplication::ShowException(const std::exception& e) {
  const std::string message = e.what();
  std::cerr << message << std::endl;
  if (OnReport) {
    OnReport(message);
    return;
  }
  TDirectDrawSurface* picture = impl_->BoxPicture();
  if (picture == nullptr) return;
  Dialog box = Dialog::Message(*picture, kDialogCaption, message);
  impl_->RunModal(box);
}

bool TApplication::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  if (OnQuery) return OnQuery(caption, prompt, value);
  TDirectDrawSurface* picture = impl_->BoxPicture();
  if (picture == nullptr) {
    std::cerr << "'" << caption << "' cannot be asked: no display" << std::endl;
    return false;
  }
  Dialog box = Dialog::Query(*picture, caption, prompt, value);
  impl_->RunModal(box);
  // A box ended by termination or a lost picture still has the result Open, so this returns false
  // and leaves value alone.
  return box.Answer(value);
}

bool TApplication::FramesOverlaid() const { return impl_->boxesOpen > 0; }

void TApplication::PaintOverFrame(TDirectDrawSurface& frame) const {
  impl_->ForEachClient([&frame](LoopClient& client) { client.PaintOver(frame); });
}
