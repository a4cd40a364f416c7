#pragma once
// The application loop's state: SDL's event subsystems, the attached components, the pointer,
// the activity flags, the stack of open modal dialogs and the report of a peer's text.

#include <cstdint>
#include <functional>
#include <iostream>
#include <vector>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/PeerTextReports.h"
#include "platform/SdlHandles.h"

struct TApplication::Impl {
  explicit Impl(TApplication& owner);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  bool Active() const { return shown && !minimised && (!focusKnown || focused); }
  void HandleEvent(const SDL_Event& e);
  // Runs a handler through Guard unless the same component's handler is already running
  // further up the stack (a modal box opened from it must not call it again).
  void RunOnce(const void* component, const std::function<void()>& f);
  // Whether a modal box can be seen and answered: a window on a real display.
  bool CanShowDialogs() const;
  // Runs nested passes until the dialog is answered or the application ends.
  void RunModal(Dialog& dialog);
  void PaintDialogs(TDirectDrawSurface& surface) const;
  // Opens the box of a peer's text that is due, unless a handler or another box is under way.
  void OpenPeerTextBox();

  TApplication& app;
  bool videoStarted = false;
  bool terminated = false;
  // Without a window manager no focus event may ever come: being shown counts until one does.
  bool shown = false;
  bool minimised = false;
  bool focusKnown = false;
  bool focused = false;
  ScreenPoint cursor;
  std::vector<LoopClient*> clients;
  std::vector<TDXTimer*> timers;
  TDXDraw* display = nullptr;
  std::vector<Dialog*> dialogs;
  CursorPtr arrow;  // the pointer shown over a modal box
  std::vector<const void*> running;
  PeerTextReports peerText{std::cerr};
  std::uint64_t flips = 0;
  std::uint64_t flipsAtLastPass = 0;
};
