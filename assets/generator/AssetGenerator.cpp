#include "assets/generator/AssetGenerator.h"

#include <string_view>

#include "assets/generator/Artwork.h"
#include "assets/generator/BmpWriter.h"
#include "assets/generator/SoundArt.h"
#include "assets/generator/WavWriter.h"

namespace assetgen {

std::vector<GeneratedFile> GenerateAssets() {
  TextRenderer font(ArtworkFontPath());
  std::vector<GeneratedFile> files;
  const auto picture = [&files](std::string_view name, const Image& image) {
    files.push_back({std::string(name) + ".bmp", EncodeBmp(image)});
  };
  const auto sound = [&files](std::string_view name, const Sound& wave) {
    files.push_back({std::string(name) + ".wav", EncodeWav(wave)});
  };
  picture("Ukaz", MakeMarker());
  picture("ShipOst", MakeFleetPanel());
  picture("Cursor", MakePointer());
  picture("Pesok", MakeSand(font));
  picture("Sea", MakeSea());
  picture("KnN", MakeButton(font, 201, 65, "New game"));
  picture("KnE", MakeButton(font, 201, 65, "Exit"));
  picture("BackG", MakeMenuBackground(font));
  picture("TableWin", MakeResultTable(font, true));
  picture("TableLose", MakeResultTable(font, false));
  picture("KnOK", MakeButton(font, 100, 32, "OK"));
  picture("KnMenu", MakeButton(font, 100, 32, "Menu"));
  picture("Add", MakeUpperBand(font));
  picture("KnCNG", MakeButton(font, 201, 65, "Host game"));
  picture("KnJNG", MakeButton(font, 201, 65, "Join game"));
  // The number is appended to the letter: a literal plus a temporary string inserts at its front
  // instead, which g++ 12 at -O3 takes for an overlapping copy.
  for (int frame = 0; frame < 15; ++frame) {
    picture(std::string("D").append(std::to_string(frame + 1)), MakeWreck(frame));
  }
  for (int frame = 0; frame < 8; ++frame) {
    picture(std::string("N").append(std::to_string(frame + 1)), MakeShipPart(frame));
  }
  sound("Boom", MakeExplosion());
  sound("Bulk", MakeSplash());
  sound("Chik", MakeClick());
  return files;
}

}  // namespace assetgen
