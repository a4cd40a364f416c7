#pragma once
// The game's named pictures and sounds, generated at build time and embedded in the program.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/TDXImageList.h"
#include "platform/sound/TDXWaveList.h"

struct PictureAsset {
  std::string_view name;
  int width;
  int height;
  bool transparent;
  RgbColour transparentColour;
  bool systemMemory;
  std::span<const std::uint8_t> bmp;  // uncompressed 24-bit BMP file
};

struct SoundAsset {
  std::string_view name;
  std::span<const std::uint8_t> wav;  // uncompressed PCM WAVE file
};

// The 38 pictures and 3 sounds, in list order.
std::span<const PictureAsset> PictureAssets();
std::span<const SoundAsset> SoundAssets();

// Fills the window's image and wave lists, as the stored form description does.
void LoadCatalogue(TDXImageList& images, TDXWaveList& waves);
