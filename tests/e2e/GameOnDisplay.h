#pragma once
// One copy of the real game on a private Xvfb, played with xdotool.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/ExpectedScreen.h"
#include "tests/e2e/XvfbSession.h"

// "Suite.Test" of the running test: names the logs and screenshots it leaves behind.
std::string CurrentTestStem();

class GameOnDisplay {
 public:
  // Empty when the screen is as wanted, otherwise what is wrong with it.
  using ScreenCheck = std::function<std::optional<std::string>(const XwdImage&)>;

  // How a game is started, beyond the display and sound settings it always gets.
  struct Start {
    std::vector<std::string> launcher;     // runs the game, say nsenter into another network namespace
    std::vector<std::string> environment;  // "NAME=value" on top of those settings
  };

  // Starts the server and the game; `stem` names the game's log and the screenshots.
  explicit GameOnDisplay(std::string stem, const Start& start = {});

  // Waits until the game's window shows; records a failure when it does not.
  bool WaitForWindow();

  XwdImage ReadScreen() const { return session_->ReadScreen(); }
  void Xdotool(const std::vector<std::string>& args) const { session_->Xdotool(args); }
  // Moves the pointer to (x, y), presses and releases the left button there, as a player does,
  // then parks the pointer at (790, 590), where its picture lies wholly off the screen.
  void ClickAt(int x, int y) const;

  // Polls the screen until `check` is satisfied. On timeout: saves a PNG, records a failure naming
  // `what` and the last complaint, and returns false. Also fails at once when the game has ended.
  bool WaitForScreen(const std::string& what, const ScreenCheck& check, std::chrono::milliseconds timeout);
  bool WaitForScreen(const std::string& what, const ExpectedScreen& expected, std::chrono::milliseconds timeout);
  // Saves the current screen as <stem>-<label>.png and returns its path.
  std::string SaveScreenshot(const std::string& label) const;
  pid_t GamePid() const { return game_->Pid(); }
  // Where the game's stdout and stderr go.
  std::string LogPath() const { return stem_ + ".game.log"; }
  // The game's wait status once it has ended within `timeout`.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout) { return game_->WaitForExit(timeout); }
  // Ends the game at once with SIGKILL, by its pid, as a crash or a pulled plug would.
  void KillGame();

 private:
  std::string stem_;
  // The game is declared after its server, so it is stopped first.
  std::unique_ptr<XvfbSession> session_;
  std::unique_ptr<ChildProcess> game_;
};
