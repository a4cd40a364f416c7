#pragma once
// Encodes a sound as a PCM RIFF WAVE file.

#include <cstdint>
#include <vector>

#include "assets/generator/Sound.h"

namespace assetgen {

std::vector<std::uint8_t> EncodeWav(const Sound& sound);

}  // namespace assetgen
