#pragma once
// A Wayland desktop for a test: Debian's weston, nested in the test's own Xvfb through weston's x11
// backend, so that it has a seat and xdotool on that Xvfb drives its pointer, with XWayland for X
// clients. Its output fills the Xvfb's screen, which therefore shows what weston shows. Its socket
// and runtime folder are the test's own.

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/TempDirectory.h"
#include "tests/e2e/XvfbSession.h"

class WestonSession {
 public:
  // Starts weston on the server's screen, its output at `scale` (the screen's pixels physical, a
  // scale-th as many logical ones across and down), and waits until it serves Wayland clients and
  // has named its XWayland display; throws when it does not come up.
  explicit WestonSession(const XvfbSession& server, int scale = 1);
  WestonSession(const WestonSession&) = delete;
  WestonSession& operator=(const WestonSession&) = delete;

  // What a client of this desktop finds in its environment: WAYLAND_DISPLAY, XDG_RUNTIME_DIR and
  // DISPLAY, which names the XWayland server.
  std::vector<std::string> ClientEnvironment() const;
  // ":N" of the XWayland server, for X clients.
  const std::string& XDisplay() const { return xDisplay_; }
  const std::string& LogPath() const { return logPath_; }

  // Weston moves its pointer by the Xvfb pointer's motions, not to its positions: from the screen's
  // far corner to its origin, both pointers stop at (0, 0) and agree from then on. Motions reach
  // weston only once its output shows on the Xvfb: call it then.
  void AlignPointer() const;

 private:
  const XvfbSession& server_;
  // Declared before weston, so that it goes after weston has stopped.
  TempDirectory runtime_;
  std::string logPath_;
  std::unique_ptr<ChildProcess> weston_;
  std::string xDisplay_;
};
