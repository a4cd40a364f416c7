#pragma once
// Encodes a picture as a PNG file (8-bit RGB, stored without compression), for the desktop icon.

#include <cstdint>
#include <vector>

#include "assets/generator/Image.h"

namespace assetgen {

std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace assetgen
