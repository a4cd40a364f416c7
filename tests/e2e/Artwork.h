#pragma once
// The game's generated pictures, read from the build's asset directory by name, with the colour
// keys the game draws them with.

#include <map>
#include <string>
#include <utility>

#include "tests/e2e/BmpImage.h"

// Buttons, tables, markers and the fleet panel leave white out.
inline constexpr Rgb kWhiteKey{255, 255, 255};
// The pointer picture leaves black out.
inline constexpr Rgb kBlackKey{0, 0, 0};
// Ship and wreck frames leave this pink out.
inline constexpr Rgb kShipKey{255, 128, 128};

class Artwork {
 public:
  explicit Artwork(std::string directory) : directory_(std::move(directory)) {}

  // "BackG" reads BackG.bmp once; later calls reuse it.
  const BmpImage& Picture(const std::string& name);

 private:
  std::string directory_;
  std::map<std::string, BmpImage> pictures_;
};
