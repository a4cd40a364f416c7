#pragma once
// A test fixture that starts the real game on a private Xvfb and plays it with xdotool.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/ExpectedScreen.h"
#include "tests/e2e/GameOnDisplay.h"

class GameFixture : public ::testing::Test {
 protected:
  using ScreenCheck = GameOnDisplay::ScreenCheck;

  explicit GameFixture(GameOptions options = {});

  // Starts the server and the game and waits until the game's window shows.
  void SetUp() override;

  GameOnDisplay& Game() { return *game_; }

  Artwork& Pictures() { return artwork_; }
  XwdImage ReadScreen() const { return game_->ReadScreen(); }
  void Xdotool(const std::vector<std::string>& args) const { game_->Xdotool(args); }
  void ClickAt(int x, int y) const { game_->ClickAt(x, y); }
  void DoubleClickAt(int x, int y) const { game_->DoubleClickAt(x, y); }
  bool WaitForScreen(const std::string& what, const ScreenCheck& check, std::chrono::milliseconds timeout) {
    return game_->WaitForScreen(what, check, timeout);
  }
  bool WaitForScreen(const std::string& what, const ExpectedScreen& expected, std::chrono::milliseconds timeout) {
    return game_->WaitForScreen(what, expected, timeout);
  }
  std::string SaveScreenshot(const std::string& label) const { return game_->SaveScreenshot(label); }
  std::optional<int> WaitForGameExit(std::chrono::milliseconds timeout) { return game_->WaitForExit(timeout); }

 private:
  Artwork artwork_;
  GameOptions options_;
  std::unique_ptr<GameOnDisplay> game_;
};
