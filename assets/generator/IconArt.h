#pragma once
// The desktop icon, put together from the game's own pictures.

#include "assets/generator/Image.h"

namespace assetgen {

// size x size: two cells of sea with an intact ship part, a burning one and a marker, painted at
// 64 x 64; larger sizes repeat its pixels (64 must divide them), smaller ones average them.
Image MakeIcon(int size);

}  // namespace assetgen
