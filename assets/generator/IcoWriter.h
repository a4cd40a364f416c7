#pragma once
// Packs PNG pictures of one icon at several sizes into a Windows icon file (.ico), the program's
// icon in Explorer and the Start menu.

#include <cstdint>
#include <vector>

namespace assetgen {

struct IcoEntry {
  int size = 0;  // square, 1 to 256 pixels
  std::vector<std::uint8_t> png;
};

std::vector<std::uint8_t> EncodeIco(const std::vector<IcoEntry>& entries);

}  // namespace assetgen
