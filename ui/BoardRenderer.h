#pragma once
// Drawing one board: its sea, animated ship parts, hit parts and marks, and the fleet panel.

#include "assets/AssetNames.h"
#include "battle/GameState.h"
#include "battle/Tmap.h"
#include "platform/pictures/Surface.h"
#include "platform/pictures/TDXImageList.h"

// Side selector value that shows intact ships; any other value hides them.
constexpr double kShowShips = 1;
constexpr double kHideShips = 2;

// Draws board from its origin (x0, y0), the sea at kSeaDrawnAt and the cell pictures at
// kCellPictureDrawnAt from it (truncated after the offsets are added), and advances ShipPhase and
// WreckPhase by one.
void DrawBoard(GameState& s, const TDXImageList& images, TDirectDrawSurface& surface, const Tmap& board, double x0,
               double y0, double side);

// The intact-ship and hit-ship picture names for an animation phase of 1 to 60.
PictureName ShipFrame(int phase);
PictureName WreckFrame(int phase);
