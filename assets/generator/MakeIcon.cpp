// make_icon SIZE FILE.png: writes the game's desktop icon, SIZE pixels square.
// make_icon ico FILE.ico: writes it at every size in one Windows icon file.

#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "assets/generator/IcoWriter.h"
#include "assets/generator/IconArt.h"
#include "assets/generator/PngWriter.h"

namespace {

// The sizes the desktops look for; 64, the painted size, divides the larger ones.
constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

std::vector<std::uint8_t> Encode(const std::string& size) {
  if (size != "ico") return assetgen::EncodePng(assetgen::MakeIcon(std::stoi(size)));
  std::vector<assetgen::IcoEntry> entries;
  for (const int each : kSizes) entries.push_back({each, assetgen::EncodePng(assetgen::MakeIcon(each))});
  return assetgen::EncodeIco(entries);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string size = argc == 3 ? argv[1] : "";
  bool known = size == "ico";
  for (const int each : kSizes) known = known || size == std::to_string(each);
  if (!known) {
    std::cerr << "usage: make_icon 16|32|48|64|128|256 FILE.png, or make_icon ico FILE.ico\n";
    return 2;
  }
  try {
    const auto bytes = Encode(size);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "make_icon: cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "make_icon: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
