/*
 * Builds the icon file in one buffer: a header, one directory entry per picture, then the PNG
 * bytes unchanged. The directory is written before the data it points to, so each offset is
 * computed ahead from the PNG sizes. An empty list gives just the six-byte header.
 */
#include "assets/generator/IcoWriter.h"

#include <stdexcept>

namespace assetgen {

namespace {

constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;

// Low byte first, whatever the machine's own order: 256 becomes the bytes 0, 1.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeIco(const std::vector<IcoEntry>& entries) {
  std::vector<std::uint8_t> out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  // Picture data starts after the whole directory. With two entries that is 6 + 2 * 16 = 38; if
  // the first PNG has 100 bytes, the second starts at 138.
  auto offset = static_cast<std::uint32_t>(kHeaderBytes + kEntryBytes * entries.size());
  for (const IcoEntry& entry : entries) {
    if (entry.size < 1 || entry.size > 256) throw std::invalid_argument("an icon is 1 to 256 pixels square");
    // 256 is written as 0, the byte's one spare value.
    out.push_back(static_cast<std::uint8_t>(entry.size == 256 ? 0 : entry.size));
    out.push_back(static_cast<std::uint8_t>(entry.size == 256 ? 0 : entry.size));
    out.push_back(0);  // no palette
    out.push_back(0);  // reserved
    Put16(out, 1);     // colour planes
    Put16(out, 32);    // bits per pixel
    Put32(out, static_cast<std::uint32_t>(entry.png.size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(entry.png.size());
  }
  // Must follow the directory's order, or the offsets would point at the wrong pictures.
  for (const IcoEntry& entry : entries) out.insert(out.end(), entry.png.begin(), entry.png.end());
  return out;
}

}  // namespace assetgen
