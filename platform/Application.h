#pragma once
// The application object: the message loop that runs every event of the game on one thread.
//
// One pass of the loop (ProcessMessages) handles, in this order: window and pointer events,
// every attached LoopClient (sockets, timers), and then, when nothing else is waiting, one idle
// frame of each enabled frame timer. Any exception thrown by a handler during the pass is
// reported through ShowException and that handler is abandoned; the loop goes on.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ScreenPoint.h"

class PeerTextReports;
class TDXDraw;
class TDXTimer;

// Something the loop polls once per pass on the main thread (sockets, window timers).
class LoopClient {
 public:
  virtual void Poll() = 0;

 protected:
  ~LoopClient() = default;
};

class TApplication {
 public:
  using Clock = std::chrono::steady_clock;

  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Runs passes until Terminate is called or the window is closed.
  void Run();
  // One pass of the loop; modal dialogs call it from inside a handler to keep frames and sockets going.
  void ProcessMessages();
  void Terminate();
  bool Terminated() const;

  // Whether the game is the active application (frames run only then; see TDXTimer::ActiveOnly).
  bool Active() const;

  // The pointer, in the 800 by 600 picture's coordinates, kept from motion events and warps.
  ScreenPoint GetCursorPos() const;
  void SetCursorPos(int x, int y);

  // The standard error report: writes the message to stderr, then shows a modal message box
  // over the game with an OK button (mouse or Enter). When OnReport is set (tests), it is called
  // instead of the box.
  void ShowException(const std::exception& e);
  std::function<void(const std::string& message)> OnReport;

  // Modal text prompt drawn over the running frames: caption, prompt line, one edit line of at
  // most 255 characters starting with value, OK and Cancel (mouse, Enter, Escape). OK stores the
  // edited text in value and returns true; Cancel leaves value unchanged and returns false.
  // When OnQuery is set (tests), it is called instead of the dialog.
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
  std::function<bool(const std::string& caption, const std::string& prompt, std::string& value)> OnQuery;

  // Runs f, reporting a thrown exception as ShowException does; the dispatcher's own guard.
  void Guard(const std::function<void()>& f);

  // The error report for the text a peer sends. Its box opens from the loop's own level, between
  // handlers, with the same caption and OK button (or through OnReport), so sockets, timers and
  // frames go on while it is open.
  PeerTextReports& PeerText();

  // Registration, used by the components themselves.
  void Attach(LoopClient& client);
  void Detach(LoopClient& client);
  void Attach(TDXDraw& display);
  void Detach(TDXDraw& display);
  void Attach(TDXTimer& timer);
  void Detach(TDXTimer& timer);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};
