#include "tests/e2e/GameOnDisplay.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kScreenPollPeriod{20};
constexpr std::chrono::seconds kWindowTimeout{20};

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

GameOnDisplay::GameOnDisplay(std::string stem, const Start& start)
    : stem_(std::move(stem)), session_(std::make_unique<XvfbSession>()) {
  std::filesystem::remove(LogPath());
  std::vector<std::string> argv = start.launcher;
  argv.emplace_back(BROADSIDE_GAME_PATH);
  std::vector<std::string> variables{"DISPLAY=" + session_->Display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
  variables.insert(variables.end(), start.environment.begin(), start.environment.end());
  game_ = std::make_unique<ChildProcess>(argv, variables, LogPath());
}

bool GameOnDisplay::WaitForWindow() {
  return WaitForScreen("the game's window on the screen", NotBlack, kWindowTimeout);
}

void GameOnDisplay::KillGame() {
  ::kill(game_->Pid(), SIGKILL);
  game_->WaitForExit(kWindowTimeout);
}

void GameOnDisplay::ClickAt(int x, int y) const {
  // Short pauses let each event reach the game in its own pass, as a player's would.
  Xdotool({"mousemove", std::to_string(x), std::to_string(y), "sleep", "0.03", "mousedown", "1",
           "sleep", "0.03", "mouseup", "1", "sleep", "0.05", "mousemove", "790", "590"});
}

bool GameOnDisplay::WaitForScreen(const std::string& what, const ScreenCheck& check,
                                std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::optional<std::string> complaint;
  while (true) {
    complaint = check(ReadScreen());
    if (!complaint) return true;
    if (const std::optional<int> status = game_->WaitForExit(std::chrono::milliseconds{0})) {
      complaint = "the game " + DescribeWaitStatus(*status) + "; its output is in " + stem_ + ".game.log";
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kScreenPollPeriod);
  }
  ADD_FAILURE() << "waiting up to " << timeout.count() << " ms for " << what << ": " << *complaint
                << "\n  screen saved as " << SaveScreenshot("failure");
  return false;
}

bool GameOnDisplay::WaitForScreen(const std::string& what, const ExpectedScreen& expected,
                                std::chrono::milliseconds timeout) {
  return WaitForScreen(
      what, [&expected](const XwdImage& screen) { return expected.Mismatch(screen); }, timeout);
}

std::string GameOnDisplay::SaveScreenshot(const std::string& label) const {
  const std::string path = stem_ + "-" + label + ".png";
  session_->SaveScreenshot(path);
  return path;
}

std::string CurrentTestStem() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}
