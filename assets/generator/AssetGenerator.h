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

// The pictures of assets/AssetList.h in list order, then the sounds. Throws std::runtime_error
// when the artwork font cannot be read or a picture is painted at another size than its listed one.
std::vector<GeneratedFile> GenerateAssets();

}  // namespace assetgen
