/*
 * Interpolates each channel linearly; t outside 0 to 1 overshoots the end colours.
 */
#include "assets/generator/Colour.h"

namespace assetgen {

Colour Mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace assetgen
