#pragma once
// Encodes a picture as an uncompressed 24-bit BMP file (bottom-up rows padded to 4 bytes).

#include <cstdint>
#include <vector>

#include "assets/generator/Image.h"

namespace assetgen {

std::vector<std::uint8_t> EncodeBmp(const Image& image);

}  // namespace assetgen
