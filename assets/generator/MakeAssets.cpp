// make_assets OUTPUT_DIR: writes every picture and sound of the game into OUTPUT_DIR.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "assets/generator/AssetGenerator.h"

// Returns 2 for wrong usage and 1 at the first failed write or exception; files written before
// that stay in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_assets OUTPUT_DIR\n";
    return 2;
  }
  try {
    const std::filesystem::path directory(argv[1]);
    std::filesystem::create_directories(directory);
    for (const assetgen::GeneratedFile& file : assetgen::GenerateAssets()) {
      // Binary mode keeps Windows from expanding newline bytes inside the data, and trunc drops
      // what an earlier run left.
      std::ofstream out(directory / file.fileName, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
      // A failed open shows up here too, since it leaves the stream in a failed state and the
      // write does nothing.
      if (!out) {
        std::cerr << "make_assets: cannot write " << (directory / file.fileName).string() << "\n";
        return 1;
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "make_assets: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
