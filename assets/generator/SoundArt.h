#pragma once
// The game's three sounds, synthesised: an explosion, a splash and a button click.

#include "assets/generator/Sound.h"

namespace assetgen {

// Mono, 44100 Hz, 13312 frames.
Sound MakeExplosion();
// Stereo, 44100 Hz, 926 frames.
Sound MakeSplash();
// Mono, 44100 Hz, 12544 frames.
Sound MakeClick();

}  // namespace assetgen
