#pragma once
// A KDE desktop for a test: Debian's kwin_wayland, nested in the test's own Xvfb through its X11
// backend, so that xdotool on that Xvfb drives its pointer, its output at a scale that may be
// fractional (1.5: 1280x720 logical pixels on a 1920x1080 screen), drawn with QPainter as there is
// no GPU. It runs on a session bus of its own; its socket and runtime folder are the test's own.

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/TempDirectory.h"
#include "tests/e2e/XvfbSession.h"

class KwinSession {
 public:
  // Starts kwin on the server's screen at `scale` and waits until it serves Wayland clients;
  // throws when it does not come up.
  KwinSession(const XvfbSession& server, double scale);
  KwinSession(const KwinSession&) = delete;
  KwinSession& operator=(const KwinSession&) = delete;

  // WAYLAND_DISPLAY and XDG_RUNTIME_DIR, for a native Wayland client.
  std::vector<std::string> ClientEnvironment() const;

 private:
  // Declared before the processes, so that they go after both have stopped.
  TempDirectory runtime_;
  std::unique_ptr<ChildProcess> bus_;
  std::unique_ptr<ChildProcess> kwin_;
};
