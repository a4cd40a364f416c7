#pragma once
// One copy of the real game on a private Xvfb, played with xdotool.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/ExpectedScreen.h"
#include "tests/e2e/KwinSession.h"
#include "tests/e2e/ScreenGeometry.h"
#include "tests/e2e/WestonSession.h"
#include "tests/e2e/WinePrefix.h"
#include "tests/e2e/XvfbSession.h"

// "Suite.Test" of the running test: names the logs and screenshots it leaves behind.
std::string CurrentTestStem();

// The desktop the game's window goes to: the X server itself, or weston on it, the game being a
// native Wayland client or an X client of weston's XWayland, or KDE's kwin on it with the game as
// a native Wayland client.
enum class Desktop { kX, kWayland, kXWayland, kKwin };

// Which build of the game runs: this one, or the Windows copy under Wine (on the X server itself).
enum class Copy { kLinux, kWindows };

// "Linux" or "Windows", for test names.
std::string CopyName(Copy copy);
// Whether the Windows copy was built for these tests to drive (BROADSIDE_WINDOWS_GAME).
bool WindowsCopyBuilt();

// How the game is started: on what screen, under a window manager or none, through what launcher
// (say nsenter into another network namespace), with what variables added to its environment,
// on what desktop, which copy.
struct GameOptions {
  ScreenSize screen;
  bool windowManager = false;
  std::vector<std::string> launcher;
  std::vector<std::string> environment;
  Desktop desktop = Desktop::kX;
  // On weston (a whole number) or kwin, its output's scale: the screen's pixels stay physical, the
  // logical ones fewer.
  double scale = 1;
  Copy copy = Copy::kLinux;
};

class GameOnDisplay {
 public:
  // Empty when the screen is as wanted, otherwise what is wrong with it.
  using ScreenCheck = std::function<std::optional<std::string>(const XwdImage&)>;

  // Starts the server (and the window manager) and the game; `stem` names the game's log and the
  // screenshots.
  explicit GameOnDisplay(std::string stem, GameOptions options = {});

  // Waits until the game's window shows, then on weston lines its pointer up with the Xvfb's;
  // records a failure when it does not show.
  bool WaitForWindow();

  // The 800 by 600 picture as the screen shows it (on a bigger screen, read in the middle of the
  // pixels showing each picture pixel), and the whole screen as it is.
  XwdImage ReadScreen() const { return geometry_.Picture(session_->ReadScreen()); }
  XwdImage ReadWholeScreen() const { return session_->ReadScreen(); }
  const ScreenGeometry& Geometry() const { return geometry_; }
  XvfbSession& Session() { return *session_; }
  // ":N" of the X server an X client of the game's desktop talks to: the Xvfb, or weston's XWayland.
  std::string DesktopXDisplay() const { return weston_ ? weston_->XDisplay() : session_->Display(); }
  void Xdotool(const std::vector<std::string>& args) const { session_->Xdotool(args); }
  // Moves the pointer to the screen point showing picture point (x, y).
  void MoveTo(int x, int y) const;
  // Moves the pointer to picture point (x, y), presses and releases the left button there, as a
  // player does, then parks the pointer at (790, 590), where its picture lies wholly off the screen.
  // The clicks of one copy come at least 300 ms apart, so none is taken for a double click.
  void ClickAt(int x, int y) const;
  // Two clicks at picture point (x, y), 60 ms apart, as a player's double click; the pointer stays.
  void DoubleClickAt(int x, int y) const;

  // Polls the screen until `check` is satisfied. On timeout: saves a PNG, records a failure naming
  // `what` and the last complaint, and returns false. Also fails at once when the game has ended.
  bool WaitForScreen(const std::string& what, const ScreenCheck& check, std::chrono::milliseconds timeout);
  bool WaitForScreen(const std::string& what, const ExpectedScreen& expected, std::chrono::milliseconds timeout);
  // The same for every pixel of the whole screen (ExpectedScreen's whole-screen Mismatch).
  bool WaitForWholeScreen(const std::string& what, const ExpectedScreen& expected, std::chrono::milliseconds timeout);
  // Saves the current screen as <stem>-<label>.png and returns its path.
  std::string SaveScreenshot(const std::string& label) const;
  // Where the game's stdout and stderr go.
  std::string LogPath() const { return stem_ + ".game.log"; }
  // The game's wait status once it has ended within `timeout`.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout) { return game_->WaitForExit(timeout); }
  // Ends the game at once with SIGKILL, by its pid, as a crash or a pulled plug would.
  void KillGame();
  pid_t Pid() const { return game_->Pid(); }
  // What the game has written to stdout and stderr so far.
  std::string Output() const;

 private:
  // The Windows copy: moves the pointer until the game's picture of it follows; false on timeout.
  bool FollowsThePointer();
  // Screen points for xdotool: "X", "Y".
  std::vector<std::string> ScreenArgs(int x, int y) const;

  std::string stem_;
  ScreenGeometry geometry_;
  // The game is declared after its server and desktop, so it is stopped first.
  std::unique_ptr<XvfbSession> session_;
  std::unique_ptr<WestonSession> weston_;
  std::unique_ptr<KwinSession> kwin_;
  // The Windows copy's, stopped after the game.
  std::unique_ptr<WinePrefix> wine_;
  std::unique_ptr<ChildProcess> game_;
  // When the last click ended.
  mutable std::optional<std::chrono::steady_clock::time_point> lastClick_;
};
