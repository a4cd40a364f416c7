/*
 * Starts the game in SetUp, where a failed ASSERT_TRUE keeps the test body from running.
 */
#include "tests/e2e/GameFixture.h"

GameFixture::GameFixture(GameOptions options) : artwork_(BROADSIDE_ASSETS_DIR), options_(std::move(options)) {}

void GameFixture::SetUp() {
  game_ = std::make_unique<GameOnDisplay>(CurrentTestStem(), options_);
  ASSERT_TRUE(game_->WaitForWindow());
}
