#include "assets/AssetCatalogue.h"

#include <array>
#include <string>

// Start and end of each embedded file, laid down by the generated assembler source.
#define BROADSIDE_EMBEDDED(name)                                 \
  extern "C" const std::uint8_t broadside_asset_##name##_start[]; \
  extern "C" const std::uint8_t broadside_asset_##name##_end[];

BROADSIDE_EMBEDDED(Ukaz)
BROADSIDE_EMBEDDED(ShipOst)
BROADSIDE_EMBEDDED(Cursor)
BROADSIDE_EMBEDDED(Pesok)
BROADSIDE_EMBEDDED(Sea)
BROADSIDE_EMBEDDED(KnN)
BROADSIDE_EMBEDDED(KnE)
BROADSIDE_EMBEDDED(BackG)
BROADSIDE_EMBEDDED(TableWin)
BROADSIDE_EMBEDDED(TableLose)
BROADSIDE_EMBEDDED(KnOK)
BROADSIDE_EMBEDDED(KnMenu)
BROADSIDE_EMBEDDED(Add)
BROADSIDE_EMBEDDED(KnCNG)
BROADSIDE_EMBEDDED(KnJNG)
BROADSIDE_EMBEDDED(D1)
BROADSIDE_EMBEDDED(D2)
BROADSIDE_EMBEDDED(D3)
BROADSIDE_EMBEDDED(D4)
BROADSIDE_EMBEDDED(D5)
BROADSIDE_EMBEDDED(D6)
BROADSIDE_EMBEDDED(D7)
BROADSIDE_EMBEDDED(D8)
BROADSIDE_EMBEDDED(D9)
BROADSIDE_EMBEDDED(D10)
BROADSIDE_EMBEDDED(D11)
BROADSIDE_EMBEDDED(D12)
BROADSIDE_EMBEDDED(D13)
BROADSIDE_EMBEDDED(D14)
BROADSIDE_EMBEDDED(D15)
BROADSIDE_EMBEDDED(N1)
BROADSIDE_EMBEDDED(N2)
BROADSIDE_EMBEDDED(N3)
BROADSIDE_EMBEDDED(N4)
BROADSIDE_EMBEDDED(N5)
BROADSIDE_EMBEDDED(N6)
BROADSIDE_EMBEDDED(N7)
BROADSIDE_EMBEDDED(N8)
BROADSIDE_EMBEDDED(Boom)
BROADSIDE_EMBEDDED(Bulk)
BROADSIDE_EMBEDDED(Chik)

#define BROADSIDE_BYTES(name) \
  std::span<const std::uint8_t>(broadside_asset_##name##_start, broadside_asset_##name##_end)

namespace {

constexpr RgbColour kWhite{255, 255, 255};
constexpr RgbColour kShipKey{255, 128, 128};
constexpr RgbColour kBlack{0, 0, 0};

const std::array<PictureAsset, 38> kPictures{{
    {"Ukaz", 30, 40, true, kWhite, true, BROADSIDE_BYTES(Ukaz)},
    {"ShipOst", 103, 105, true, kWhite, true, BROADSIDE_BYTES(ShipOst)},
    {"Cursor", 43, 38, true, kBlack, true, BROADSIDE_BYTES(Cursor)},
    // The opaque pictures carry a transparent colour too; it is never used.
    {"Pesok", 800, 600, false, {175, 164, 84}, true, BROADSIDE_BYTES(Pesok)},
    {"Sea", 301, 301, false, {0, 0, 0}, true, BROADSIDE_BYTES(Sea)},
    {"KnN", 201, 65, true, kWhite, true, BROADSIDE_BYTES(KnN)},
    {"KnE", 201, 65, true, kWhite, true, BROADSIDE_BYTES(KnE)},
    {"BackG", 800, 600, false, {134, 190, 190}, true, BROADSIDE_BYTES(BackG)},
    {"TableWin", 400, 322, true, kWhite, true, BROADSIDE_BYTES(TableWin)},
    {"TableLose", 400, 322, true, kWhite, true, BROADSIDE_BYTES(TableLose)},
    {"KnOK", 100, 32, true, kWhite, true, BROADSIDE_BYTES(KnOK)},
    {"KnMenu", 100, 32, true, kWhite, false, BROADSIDE_BYTES(KnMenu)},
    {"Add", 800, 238, false, {192, 192, 192}, true, BROADSIDE_BYTES(Add)},
    {"KnCNG", 201, 65, true, kWhite, true, BROADSIDE_BYTES(KnCNG)},
    {"KnJNG", 201, 65, true, kWhite, true, BROADSIDE_BYTES(KnJNG)},
    {"D1", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D1)},
    {"D2", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D2)},
    {"D3", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D3)},
    {"D4", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D4)},
    {"D5", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D5)},
    {"D6", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D6)},
    {"D7", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D7)},
    {"D8", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D8)},
    {"D9", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D9)},
    {"D10", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D10)},
    {"D11", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D11)},
    {"D12", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D12)},
    {"D13", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D13)},
    {"D14", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D14)},
    {"D15", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(D15)},
    {"N1", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(N1)},
    {"N2", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(N2)},
    {"N3", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(N3)},
    {"N4", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(N4)},
    {"N5", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(N5)},
    {"N6", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(N6)},
    {"N7", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(N7)},
    {"N8", 30, 40, true, kShipKey, false, BROADSIDE_BYTES(N8)},
}};

const std::array<SoundAsset, 3> kSounds{{
    {"Boom", BROADSIDE_BYTES(Boom)},
    {"Bulk", BROADSIDE_BYTES(Bulk)},
    {"Chik", BROADSIDE_BYTES(Chik)},
}};

}  // namespace

std::span<const PictureAsset> PictureAssets() { return kPictures; }

std::span<const SoundAsset> SoundAssets() { return kSounds; }

void LoadCatalogue(TDXImageList& images, TDXWaveList& waves) {
  for (const PictureAsset& picture : kPictures) {
    images.Items.Add(std::string(picture.name), picture.bmp, picture.transparent, picture.transparentColour,
                     picture.systemMemory);
  }
  for (const SoundAsset& sound : kSounds) {
    waves.Items.Add(std::string(sound.name), sound.wav);
  }
}
