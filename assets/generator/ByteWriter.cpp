/*
 * Splits integers by shifting, so the bytes come out lowest first whatever the machine's own
 * order: PutU32 turns 0x0A0B0C0D into 0D 0C 0B 0A.
 */
#include "assets/generator/ByteWriter.h"

namespace assetgen {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFFu);
  PutU16(out, value >> 16);
}

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
  for (const char c : text) {
    out.push_back(static_cast<std::uint8_t>(c));
  }
}

}  // namespace assetgen
