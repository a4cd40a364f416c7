// make_icon FILE.png: writes the game's desktop icon.

#include <exception>
#include <fstream>
#include <iostream>

#include "assets/generator/IconArt.h"
#include "assets/generator/PngWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_icon FILE.png\n";
    return 2;
  }
  try {
    const auto bytes = assetgen::EncodePng(assetgen::MakeIcon());
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "make_icon: cannot write " << argv[1] << "\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "make_icon: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
