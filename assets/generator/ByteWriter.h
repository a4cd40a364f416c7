#pragma once
// Appends little-endian integers and text to a byte buffer, for the file encoders.

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value);
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value);
void PutText(std::vector<std::uint8_t>& out, std::string_view text);

}  // namespace assetgen
