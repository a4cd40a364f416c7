#pragma once
// The application loop's own state: SDL's event subsystems, the attached clients, the pointer and
// the clicks it drops, the activity flags, the modal boxes open and the report of a peer's text.

#include <cstdint>
#include <functional>
#include <iostream>
#include <vector>

#include "platform/SdlHandles.h"
#include "platform/loop/Application.h"
#include "platform/loop/ClickSettle.h"
#include "platform/loop/Dialog.h"
#include "platform/peertext/PeerTextReports.h"

struct TApplication::Impl {
  explicit Impl(TApplication& owner);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  bool Active() const { return shown && !minimised && (!focusKnown || focused); }

  // The steps of a pass (ApplicationEvents.cpp): SDL's events to the loop's state and its clients.
  void HandleEvent(const SDL_Event& e);
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void HandlePointer(InputEvent::Kind kind, int x, int y);
  // The picture pixel under a window position, as the client showing the picture maps it.
  Point PictureAt(WindowPoint at) const;
  void HandleKey(SDL_Keycode key);
  // Offers an input event to the clients, newest first, until one takes it.
  void Offer(const InputEvent& event);
  // Calls f for each client attached now, in the order attached, skipping any that a handler
  // detached meanwhile.
  void ForEachClient(const std::function<void(LoopClient&)>& f) const;
  // Runs a handler through Guard unless the same client's handler is already running further up
  // the stack (a modal box opened from it must not call it again).
  void RunOnce(const LoopClient& client, const std::function<void()>& f);

  // Modal boxes (ApplicationDialogs.cpp).
  // The picture a modal box can be seen and answered on: a window on a real display.
  TDirectDrawSurface* BoxPicture() const;
  // Attaches the box and runs nested passes until it is answered or the application ends.
  void RunModal(Dialog& dialog);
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
  Point cursor;
  ClickSettle clicks;
  std::vector<LoopClient*> clients;
  int boxesOpen = 0;
  int editLinesOpen = 0;
  CursorPtr arrow;  // the pointer shown over a modal box
  std::vector<const LoopClient*> running;
  PeerTextReports peerText{std::cerr};
  Clock::time_point passTime{};
  std::uint64_t flips = 0;
  std::uint64_t flipsAtLastPass = 0;
};
