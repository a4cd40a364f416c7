#pragma once
// The two screens a frame shows: the menu, and the battle with both boards.

#include <array>

#include "battle/GameState.h"
#include "platform/pictures/Surface.h"
#include "platform/pictures/TDXImageList.h"

// What the screens read besides the game state.
struct ScreenInputs {
  int framesPerSecond = 0;
  bool serverActive = false;
  bool clientActive = false;
};

void DrawMenuScreen(const GameState& s, const TDXImageList& images, TDirectDrawSurface& surface,
                    const ScreenInputs& in);
// Draws both boards, which advances the animation counters.
void DrawBattleScreen(GameState& s, const TDXImageList& images, TDirectDrawSurface& surface, const ScreenInputs& in);

// The opponent's ships afloat by size: [0] four cells, [1] three, [2] two, [3] one.
std::array<int, 4> ShipsAfloat(const Tmap& board);
