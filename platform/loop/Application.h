#pragma once
// The application object: the message loop that runs every event of the game on one thread.
//
// The loop knows its components only as LoopClients. One pass (ProcessMessages) handles, in this
// order: the window's events (each input event offered to the clients, newest first), every
// client's Poll (sockets, window timers), then, unless the window is minimised, every client's idle
// frame (frame timers) and a peer's text report that is due. Polls and idle frames are handed the
// one instant the pass read from the clock once its events were handled. Any exception thrown by
// a handler during the pass is reported through ShowException and that handler is abandoned; the
// loop goes on.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/ApplicationServices.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/LoopClient.h"
#include "support/Point.h"

class PeerTextReports;
class TDirectDrawSurface;

class TApplication final : public EventLoop, public ApplicationServices {
 public:
  using Clock = LoopClock;

  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Runs passes until Terminate is called or the window is closed.
  void Run();
  // One pass of the loop; modal dialogs call it from inside a handler to keep frames and sockets going.
  void ProcessMessages();
  void Terminate() override;
  bool Terminated() const;

  // Whether the game is the active application (frames run only then; see TDXTimer::ActiveOnly).
  bool Active() const;

  // The pointer, in the 800 by 600 picture's coordinates, kept from motion events and warps.
  Point GetCursorPos() const;
  void SetCursorPos(int x, int y);

  // The standard error report: writes the message to stderr, then shows a modal message box
  // over the game with an OK button (mouse or Enter). When OnReport is set (tests), it is called
  // instead of the box.
  void ShowException(const std::exception& e);
  std::function<void(const std::string& message)> OnReport;

  // Modal text prompt drawn over the running frames: caption, prompt line, one edit line of at
  // most 255 characters starting with value, OK and Cancel (mouse, Enter, Escape). OK stores the
  // edited text in value and returns true; Cancel, Escape or the program ending while it is open
  // leave value unchanged and return false.
  // When OnQuery is set (tests), it is called instead of the dialog.
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  std::function<bool(const std::string& caption, const std::string& prompt, std::string& value)> OnQuery;

  // After a change to what lies under the pointer (a box closed, the screen changed), a press that
  // comes within ClickSettleTime is dropped, and the release that ends it with it: the second click
  // of a double click must not reach what the first one uncovered. Closing a box does this itself.
  void SettleClicks() override;
  bool SettlingClicks() const;
  std::chrono::milliseconds ClickSettleTime{250};

  // Runs f, reporting a thrown exception as ShowException does; the dispatcher's own guard.
  void Guard(const std::function<void()>& f);

  // The error report for the text a peer sends. Its box opens from the loop's own level, between
  // handlers, with the same caption and OK button (or through OnReport), so sockets, timers and
  // frames go on while it is open.
  PeerTextReports& PeerText();

  // Registration: the components attach themselves for their lifetime, a modal box while it is
  // open. Attaching twice changes nothing.
  void Attach(LoopClient& client) override;
  void Detach(LoopClient& client) override;

  // What the display tells and asks the loop. A pass that presented a frame does not sleep, since
  // the present itself waits.
  void FramePresented();
  // Whether a client paints over the frames now (a modal box is open), and the painting itself.
  bool FramesOverlaid() const;
  void PaintOverFrame(TDirectDrawSurface& frame) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
