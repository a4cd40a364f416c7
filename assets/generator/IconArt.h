#pragma once
// The desktop icon, put together from the game's own pictures.

#include "assets/generator/Image.h"

namespace assetgen {

// 64 x 64: two cells of sea with an intact ship part, a burning one and a marker.
Image MakeIcon();

}  // namespace assetgen
