#pragma once
// One private Xvfb server for a test: it picks its own free display number, keeps its screen in
// a file the test reads directly, and takes xdotool commands on that display.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/TempDirectory.h"
#include "tests/e2e/XwdImage.h"

class XvfbSession {
 public:
  // Starts an 800x600 16-bit server listening on no TCP port; throws when it does not come up.
  XvfbSession();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  // ":N", for DISPLAY.
  const std::string& Display() const { return display_; }
  // A directory of this session's own for logs and snapshots.
  std::string Directory() const { return directory_.Path().string(); }
  XwdImage ReadScreen() const;
  // Runs `xdotool args...` on this display to its end; throws when it fails.
  void Xdotool(const std::vector<std::string>& args) const;
  // Writes the current screen as a PNG (through ImageMagick's convert).
  void SaveScreenshot(const std::string& pngPath) const;

 private:
  std::string ScreenPath() const;

  // Declared first so it goes last: the server is stopped by its pid before its directory goes.
  TempDirectory directory_;
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};
