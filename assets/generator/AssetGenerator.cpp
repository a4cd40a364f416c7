/*
 * Paints every listed picture and synthesises every listed sound, giving back named files in
 * memory. The asset list is expanded inside GenerateAssets, so its recipes run there as ordinary
 * calls, pictures first, and their results pass through the BMP or WAV encoder.
 */
#include "assets/generator/AssetGenerator.h"

#include <stdexcept>
#include <string_view>

#include "assets/AssetList.h"
#include "assets/generator/Artwork.h"
#include "assets/generator/BmpWriter.h"
#include "assets/generator/SoundArt.h"
#include "assets/generator/WavWriter.h"

namespace assetgen {

namespace {

// The picture as a file, once it has been found to have its listed size: the game's drawing
// positions and hit tests rest on the sizes.
GeneratedFile PictureFile(std::string_view name, PictureSize size, const Image& image) {
  // A KnN painted 200 wide against its listed 201 stops the whole generation here.
  if (image.width != size.width || image.height != size.height) {
    throw std::runtime_error(std::string("the painted ").append(name).append(" differs from its listed size"));
  }
  return {std::string(name).append(".bmp"), EncodeBmp(image)};
}

GeneratedFile SoundFile(std::string_view name, const Sound& sound) {
  return {std::string(name).append(".wav"), EncodeWav(sound)};
}

}  // namespace

std::vector<GeneratedFile> GenerateAssets() {
  // Opened once and shared by the recipes, which refer to it by the name font; renaming this
  // variable breaks them.
  TextRasteriser font(ArtworkFontPath());
  std::vector<GeneratedFile> files;
// The braces give each picture its own size constant, the other name a recipe may use.
#define BROADSIDE_PAINT(name, width, height, transparent, red, green, blue, systemMemory, recipe) \
  {                                                                                               \
    const PictureSize size{width, height};                                                        \
    files.push_back(PictureFile(#name, size, recipe));                                            \
  }
#define BROADSIDE_SYNTHESISE(name, recipe) files.push_back(SoundFile(#name, recipe));
  BROADSIDE_PICTURES(BROADSIDE_PAINT)
  BROADSIDE_SOUNDS(BROADSIDE_SYNTHESISE)
#undef BROADSIDE_PAINT
#undef BROADSIDE_SYNTHESISE
  return files;
}

}  // namespace assetgen
