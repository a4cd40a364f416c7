#include "tests/e2e/GameOnDisplay.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kScreenPollPeriod{20};
constexpr std::chrono::seconds kWindowTimeout{20};
// Longer than the 250 ms within which the game may take a press as part of a double click.
constexpr std::chrono::milliseconds kClicksApart{300};

// Xvfb's screen stays black until the game's window maps and draws its first frame.
std::optional<std::string> NotBlack(const XwdImage& screen) {
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      if (screen.At(x, y) != 0) return std::nullopt;
    }
  }
  return "the screen is all black";
}

}  // namespace

GameOnDisplay::GameOnDisplay(std::string stem, GameOptions options)
    : stem_(std::move(stem)),
      geometry_(options.screen.width, options.screen.height),
      session_(std::make_unique<XvfbSession>(options.screen)) {
  if (options.windowManager) session_->StartWindowManager();
  std::filesystem::remove(LogPath());
  std::vector<std::string> argv = options.launcher;
  std::vector<std::string> environment{"SDL_AUDIODRIVER=dummy"};
  if (options.copy == Copy::kWindows) {
    // Windows has one video driver of SDL's; Wine puts its windows on the X server.
    wine_ = std::make_unique<WinePrefix>(stem_);
    argv.insert(argv.end(), {BROADSIDE_WINE_RUN, BROADSIDE_WINDOWS_GAME});
    environment.insert(environment.end(), {"DISPLAY=" + session_->Display(), wine_->Variable()});
  } else if (options.desktop == Desktop::kX) {
    argv.emplace_back(BROADSIDE_GAME_PATH);
    environment.insert(environment.end(), {"DISPLAY=" + session_->Display(), "SDL_VIDEODRIVER=x11"});
  } else if (options.desktop == Desktop::kKwin) {
    argv.emplace_back(BROADSIDE_GAME_PATH);
    kwin_ = std::make_unique<KwinSession>(*session_, options.scale);
    const std::vector<std::string> desktop = kwin_->ClientEnvironment();
    environment.insert(environment.end(), desktop.begin(), desktop.end());
    environment.insert(environment.end(), {"DISPLAY=", "SDL_VIDEODRIVER=wayland"});
  } else {
    argv.emplace_back(BROADSIDE_GAME_PATH);
    weston_ = std::make_unique<WestonSession>(*session_, static_cast<int>(options.scale));
    const std::vector<std::string> desktop = weston_->ClientEnvironment();
    environment.insert(environment.end(), desktop.begin(), desktop.end());
    environment.emplace_back(options.desktop == Desktop::kWayland ? "SDL_VIDEODRIVER=wayland" : "SDL_VIDEODRIVER=x11");
  }
  environment.insert(environment.end(), options.environment.begin(), options.environment.end());
  game_ = std::make_unique<ChildProcess>(argv, environment, LogPath());
}

bool GameOnDisplay::WaitForWindow() {
  const bool shown = WaitForScreen("the game's window on the screen", NotBlack, kWindowTimeout);
  if (shown && weston_) weston_->AlignPointer();
  if (shown && wine_) return FollowsThePointer();
  return shown;
}

bool GameOnDisplay::FollowsThePointer() {
  // Wine drops a move that comes while the game's own first warp of the pointer is under way, and
  // the game would then take the next click where it warped the pointer to. Moved until the
  // pointer's picture shows where it went (drawn at x + 25, y - 5), then parked off the screen.
  const auto deadline = std::chrono::steady_clock::now() + kWindowTimeout;
  for (int x = 300; std::chrono::steady_clock::now() < deadline; x ^= 1) {
    const XwdImage before = ReadScreen();
    MoveTo(x, 400);
    const auto moveDeadline = std::chrono::steady_clock::now() + 500ms;
    while (std::chrono::steady_clock::now() < moveDeadline) {
      const XwdImage now = ReadScreen();
      for (int y = 400 - 5; y < 400 + 30; ++y) {
        for (int px = x + 25; px < x + 60; ++px) {
          if (now.At(px, y) != before.At(px, y)) {
            MoveTo(790, 590);
            return true;
          }
        }
      }
      std::this_thread::sleep_for(kScreenPollPeriod);
    }
  }
  ADD_FAILURE() << "the Windows copy's pointer picture never followed the pointer; screen saved as "
                << SaveScreenshot("pointer");
  return false;
}

void GameOnDisplay::KillGame() {
  ::kill(game_->Pid(), SIGKILL);
  // Collects the killed process, so its status is recorded and later waits return at once.
  game_->WaitForExit(kWindowTimeout);
}

std::vector<std::string> GameOnDisplay::ScreenArgs(int x, int y) const {
  const ScreenPosition at = geometry_.ToScreen(x, y);
  return {std::to_string(at.x), std::to_string(at.y)};
}

void GameOnDisplay::MoveTo(int x, int y) const {
  std::vector<std::string> args{"mousemove"};
  for (std::string& a : ScreenArgs(x, y)) args.push_back(std::move(a));
  Xdotool(args);
}

void GameOnDisplay::ClickAt(int x, int y) const {
  // The game drops a press that comes within a quarter of a second of a click that changed its
  // screen, as the second click of a double click: separate clicks stay further apart.
  if (lastClick_) std::this_thread::sleep_until(*lastClick_ + kClicksApart);
  const std::vector<std::string> at = ScreenArgs(x, y);
  const std::vector<std::string> park = ScreenArgs(790, 590);
  // Short pauses let each event reach the game in its own pass, as a player's would.
  std::vector<std::string> args{"mousemove", at[0],     at[1], "sleep", "0.03", "mousedown", "1",     "sleep",
                                "0.03",      "mouseup", "1",   "sleep", "0.05", "mousemove", park[0], park[1]};
  // Under Wine a move now and then does not reach the game, which then draws the pointer's picture
  // over the cell just clicked: the Windows copy is parked once more, a pixel aside and back.
  if (wine_) {
    const std::vector<std::string> aside = ScreenArgs(789, 590);
    args.insert(args.end(),
                {"sleep", "0.05", "mousemove", aside[0], aside[1], "sleep", "0.05", "mousemove", park[0], park[1]});
  }
  Xdotool(args);
  lastClick_ = std::chrono::steady_clock::now();
}

// The second press follows the first by about 90 ms (30 held, 60 released), well inside the
// quarter second. Only the gap before the first press is enforced, and the pointer stays where it
// clicked.
void GameOnDisplay::DoubleClickAt(int x, int y) const {
  if (lastClick_) std::this_thread::sleep_until(*lastClick_ + kClicksApart);
  const std::vector<std::string> at = ScreenArgs(x, y);
  Xdotool({"mousemove", at[0], at[1], "sleep", "0.03", "mousedown", "1", "sleep", "0.03", "mouseup", "1", "sleep",
           "0.06", "mousedown", "1", "sleep", "0.03", "mouseup", "1"});
  lastClick_ = std::chrono::steady_clock::now();
}

// Reads what the log holds at this moment; a running game may add more. A missing file gives an
// empty string.
std::string GameOnDisplay::Output() const {
  std::ifstream file(stem_ + ".game.log");
  return {std::istreambuf_iterator<char>(file), {}};
}

// The screen is checked before the process and the clock, so even a zero timeout gets one look,
// and a matching screen counts although the game has just ended. On failure it records a non-fatal
// test failure and returns false, so a caller that cannot go on must assert the result.
bool GameOnDisplay::WaitForScreen(const std::string& what, const ScreenCheck& check,
                                  std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::optional<std::string> complaint;
  while (true) {
    complaint = check(ReadScreen());
    if (!complaint) return true;
    // A zero timeout only polls. Once the game has ended the screen can no longer become right, so
    // its exit replaces the pixel complaint and the wait stops early.
    if (const std::optional<int> status = game_->WaitForExit(std::chrono::milliseconds{0})) {
      complaint = "the game " + DescribeWaitStatus(*status) + "; its output is in " + stem_ + ".game.log";
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kScreenPollPeriod);
  }
  ADD_FAILURE() << "waiting up to " << timeout.count() << " ms for " << what << " on " << session_->Display() << ": "
                << *complaint << "\n  screen saved as " << SaveScreenshot("failure");
  return false;
}

bool GameOnDisplay::WaitForScreen(const std::string& what, const ExpectedScreen& expected,
                                  std::chrono::milliseconds timeout) {
  // Capturing by reference is enough, as the check is used only during this call.
  return WaitForScreen(
      what, [&expected](const XwdImage& screen) { return expected.Mismatch(screen); }, timeout);
}

bool GameOnDisplay::WaitForWholeScreen(const std::string& what, const ExpectedScreen& expected,
                                       std::chrono::milliseconds timeout) {
  // Polled as the picture is, but compared at every pixel of the screen as read.
  return WaitForScreen(
      what, [this, &expected](const XwdImage&) { return expected.Mismatch(session_->ReadScreen(), geometry_); },
      timeout);
}

std::string GameOnDisplay::SaveScreenshot(const std::string& label) const {
  const std::string path = stem_ + "-" + label + ".png";
  session_->SaveScreenshot(path);
  return path;
}

std::string CopyName(Copy copy) { return copy == Copy::kWindows ? "Windows" : "Linux"; }

bool WindowsCopyBuilt() { return std::string(BROADSIDE_WINDOWS_GAME) != ""; }

// Must be called while a test runs, since current_test_info() is null otherwise.
// "Managers/FullScreenTest" and "AWindow/Openbox" would give
// "Managers-FullScreenTest.AWindow-Openbox".
std::string CurrentTestStem() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string stem = std::string(test->test_suite_name()) + "." + test->name();
  // Parameterised tests have slashes in their names; the stem names files in one directory.
  std::replace(stem.begin(), stem.end(), '/', '-');
  return stem;
}
