#pragma once
// One private Xvfb server for a test: it runs on a display number locked for it alone (see
// DisplayLock), so no other server on the machine, in any network namespace, can take or replace
// its socket. It keeps its screen in a file the test reads directly, takes xdotool commands on
// that display, and can run a window manager (Debian's openbox) and other X clients on it. Any X
// client a test starts must be given Display(); nothing else may name a display.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/DisplayLock.h"
#include "tests/e2e/ScreenGeometry.h"
#include "tests/e2e/TempDirectory.h"
#include "tests/e2e/XwdImage.h"

class XvfbSession {
 public:
  // Starts a server of that screen (800x600 at 16 bits unless told) listening on no TCP port;
  // throws, naming the display and the server's log, when it does not come up.
  explicit XvfbSession(ScreenSize screen = {});
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  // ":N", for DISPLAY.
  const std::string& Display() const { return display_; }
  const ScreenSize& Screen() const { return screen_; }
  // "Xvfb on :N" and its log so far, for failure messages.
  std::string Describe() const;
  // A directory of this session's own for logs and snapshots.
  std::string Directory() const { return directory_.Path().string(); }
  XwdImage ReadScreen() const;
  // The screen file as the server keeps it (an XWD image), every bit of every pixel.
  std::string ReadScreenFile() const;
  // Runs `xdotool args...` on this display to its end; throws when it fails.
  void Xdotool(const std::vector<std::string>& args) const;
  // Runs a program on this display to its end and returns its exit code.
  int RunOnDisplay(const std::vector<std::string>& argv) const;
  // Runs `xdotool args...` on this display to its end and returns what it wrote; throws when it fails.
  std::string XdotoolOutput(const std::vector<std::string>& args) const;
  // Starts an X client on this display; it is stopped when the returned process goes.
  std::unique_ptr<ChildProcess> StartOnDisplay(const std::vector<std::string>& argv) const;
  // Starts openbox with its default settings and waits until it manages the screen; throws when
  // it ends first or does not within a minute.
  void StartWindowManager();
  // Writes the current screen as a PNG (through ImageMagick's convert).
  void SaveScreenshot(const std::string& pngPath) const;

 private:
  std::string ScreenPath() const;
  std::string LogPath() const { return Directory() + "/xvfb.log"; }
  // Starts the server on a newly locked display; false when it ended before taking clients.
  bool TryStart();

  // Declared first so it goes last: the server is stopped by its pid before its directory goes.
  TempDirectory directory_;
  ScreenSize screen_;
  // Released only once the server has stopped.
  std::unique_ptr<DisplayLock> lock_;
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> windowManager_;
  std::string display_;
};
