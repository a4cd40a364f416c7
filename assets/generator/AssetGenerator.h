#pragma once
// Makes every picture and sound of the game as file bytes, the same on every run.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct GeneratedFile {
  std::string fileName;  // NAME.bmp or NAME.wav
  std::vector<std::uint8_t> bytes;
};

// The 38 pictures in list order, then the 3 sounds. Throws std::runtime_error when the artwork
// font cannot be read.
std::vector<GeneratedFile> GenerateAssets();

}  // namespace assetgen
