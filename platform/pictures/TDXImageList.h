#pragma once
// Named pictures: 24-bit bitmaps converted once to the surface's 16-bit format, drawn whole with
// their transparent colour matched on the 16-bit values, clipped at the surface's edges.

#include "platform/pictures/TPictureCollection.h"

class TDXImageList {
 public:
  TPictureCollection Items;
};
