/*
 * Turns the embedded asset files into the filled lists the game draws and plays from. The asset
 * list is expanded twice, first to declare the start and end symbols of the embedded files, then
 * to build constant tables whose spans point at those bytes. DecodeCatalogue makes items from such
 * tables, and DecodedCatalogue::Into moves them into the window's lists. The two steps are
 * separate so that decoding can run on another thread while the lists are filled on the window's.
 */
#include "assets/AssetCatalogue.h"

#include <array>
#include <string>
#include <utility>

#include "assets/AssetList.h"
#include "platform/ReadOnlyPages.h"

// Start and end of each embedded file, laid down by the generated assembler source.
#define BROADSIDE_EMBEDDED(name, ...)                             \
  extern "C" const std::uint8_t broadside_asset_##name##_start[]; \
  extern "C" const std::uint8_t broadside_asset_##name##_end[];
// The macro takes the name and drops the other columns, so the recipes are never compiled into the
// game.
BROADSIDE_PICTURES(BROADSIDE_EMBEDDED)
BROADSIDE_SOUNDS(BROADSIDE_EMBEDDED)
#undef BROADSIDE_EMBEDDED

#define BROADSIDE_BYTES(name) \
  std::span<const std::uint8_t>(broadside_asset_##name##_start, broadside_asset_##name##_end)

namespace {

// #name is also the text AssetNames.h builds its constants from, so a lookup by constant finds the
// item added under the same list entry.
#define BROADSIDE_PICTURE_ASSET(name, width, height, transparent, red, green, blue, systemMemory, recipe) \
  PictureAsset{#name, width, height, transparent, RgbColour{red, green, blue}, systemMemory, BROADSIDE_BYTES(name)},
#define BROADSIDE_SOUND_ASSET(name, recipe) SoundAsset{#name, BROADSIDE_BYTES(name)},
const std::array kPictures{BROADSIDE_PICTURES(BROADSIDE_PICTURE_ASSET)};
const std::array kSounds{BROADSIDE_SOUNDS(BROADSIDE_SOUND_ASSET)};
#undef BROADSIDE_PICTURE_ASSET
#undef BROADSIDE_SOUND_ASSET
#undef BROADSIDE_BYTES

}  // namespace

std::span<const PictureAsset> PictureAssets() { return kPictures; }

std::span<const SoundAsset> SoundAssets() { return kSounds; }

// Clearing afterwards matters: the moved-from items would otherwise be added again, as husks, by a
// second call.
void DecodedCatalogue::Into(TDXImageList& images, TDXWaveList& waves) {
  for (TPictureCollectionItem& picture : pictures) images.Items.Add(std::move(picture));
  for (TWaveCollectionItem& sound : sounds) waves.Items.Add(std::move(sound));
  pictures.clear();
  sounds.clear();
}

DecodedCatalogue DecodeCatalogue(std::span<const PictureAsset> pictures, std::span<const SoundAsset> sounds) {
  DecodedCatalogue decoded;
  // Room for the whole list is reserved first, so that decoded items are not moved about while the
  // vector grows.
  decoded.pictures.reserve(pictures.size());
  for (const PictureAsset& picture : pictures) {
    decoded.pictures.emplace_back(std::string(picture.name), picture.bmp, picture.transparent,
                                  picture.transparentColour, picture.systemMemory);
  }
  decoded.sounds.reserve(sounds.size());
  for (const SoundAsset& sound : sounds) decoded.sounds.emplace_back(std::string(sound.name), sound.wav);
  return decoded;
}

DecodedCatalogue DecodeGameCatalogue() {
  DecodedCatalogue decoded = DecodeCatalogue(kPictures, kSounds);
  // Pages are released only once both lists are decoded, since the decoding reads them. If it
  // throws, this point is not reached and no page is released.
  for (const PictureAsset& picture : kPictures) ReleaseReadOnlyPages(picture.bmp);
  for (const SoundAsset& sound : kSounds) ReleaseReadOnlyPages(sound.wav);
  return decoded;
}

// Does the whole job on the calling thread, with no worker to wait for.
void LoadCatalogue(TDXImageList& images, TDXWaveList& waves) { DecodeGameCatalogue().Into(images, waves); }
