#include "tests/e2e/GameFixture.h"

GameFixture::GameFixture() : artwork_(BROADSIDE_ASSETS_DIR) {}

void GameFixture::SetUp() {
  game_ = std::make_unique<GameOnDisplay>(CurrentTestStem());
  ASSERT_TRUE(game_->WaitForWindow());
}
