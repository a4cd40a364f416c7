#pragma once
// The painters of the game's pictures, one group per file; each returns the finished picture.

#include <string_view>

#include "assets/generator/Image.h"
#include "assets/generator/TextRasteriser.h"

namespace assetgen {

// 800 x 600 menu background: sky, sea, a warship and the game's name, a calm beach at the bottom.
Image MakeMenuBackground(TextRasteriser& font);
// 800 x 600 sand under the battle screen, with frames where the two boards lie.
Image MakeSand(TextRasteriser& font);
// 800 x 238 deck band across the top of the battle screen.
Image MakeUpperBand(TextRasteriser& font);
// 301 x 301 water of one board with its 10 x 10 grid.
Image MakeSea();
// A labelled button keyed on white.
Image MakeButton(TextRasteriser& font, PictureSize size, std::string_view label);
// Intact ship part, frame 0 to 7 of the swell.
Image MakeShipPart(int frame);
// Burning ship part, frame 0 to 14 of the loop.
Image MakeWreck(int frame);
// Marker of a cell shot at.
Image MakeMarker();
// 103 x 105 remaining-fleet panel.
Image MakeFleetPanel();
// 400 x 322 result table, opaque inside its rounded frame.
Image MakeResultTable(TextRasteriser& font, bool won);
// 43 x 38 pointer keyed on black.
Image MakePointer();

}  // namespace assetgen
