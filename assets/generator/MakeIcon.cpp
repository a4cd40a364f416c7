// make_icon SIZE FILE.png: writes the game's desktop icon, SIZE pixels square.

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "assets/generator/IconArt.h"
#include "assets/generator/PngWriter.h"

int main(int argc, char** argv) {
  const std::string size = argc == 3 ? argv[1] : "";
  // The sizes the desktops look for; 64, the painted size, divides the larger ones.
  if (size != "16" && size != "32" && size != "48" && size != "64" && size != "128" && size != "256") {
    std::cerr << "usage: make_icon 16|32|48|64|128|256 FILE.png\n";
    return 2;
  }
  try {
    const auto bytes = assetgen::EncodePng(assetgen::MakeIcon(std::stoi(size)));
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
