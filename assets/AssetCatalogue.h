#pragma once
// The game's named pictures and sounds, generated at build time and embedded in the program.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/pictures/TDXImageList.h"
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

// Pictures and sounds decoded, not yet in any list.
struct DecodedCatalogue {
  std::vector<TPictureCollectionItem> pictures;
  std::vector<TWaveCollectionItem> sounds;

  // Adds them all to the lists, in list order, leaving this empty.
  void Into(TDXImageList& images, TDXWaveList& waves);
};

// Decodes the given assets in list order; throws the PlatformError of the first that fails.
DecodedCatalogue DecodeCatalogue(std::span<const PictureAsset> pictures, std::span<const SoundAsset> sounds);

// Decodes the game's own, then lets the embedded files leave memory: the decoded copies are all
// the game reads from then on. Needs no display and nothing of the window's, so it may run on any
// thread.
DecodedCatalogue DecodeGameCatalogue();

// Fills the window's image and wave lists, as the stored form description does.
void LoadCatalogue(TDXImageList& images, TDXWaveList& waves);
