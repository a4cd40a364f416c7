/*
 * Tells what a board cell shows by comparing the screen with expected drawings. The constructor
 * renders, for each of the 100 cells, the sea alone and then the sea under each of 24 miss, ship
 * and hit pictures. Look returns the look of the first drawing that matches, and LookAll asks it
 * for every cell.
 */
#include "tests/netem/BoardOnScreen.h"

#include <string>

BoardOnScreen::BoardOnScreen(Artwork& artwork, int seaX) {
  std::vector<std::pair<CellLook, std::string>> pictures{{CellLook::Miss, "Ukaz"}};
  for (int frame = 1; frame <= 8; ++frame) {
    pictures.emplace_back(CellLook::Ship, std::string("N").append(std::to_string(frame)));
  }
  for (int frame = 1; frame <= 15; ++frame) {
    pictures.emplace_back(CellLook::Hit, std::string("D").append(std::to_string(frame)));
  }
  for (int column = 1; column <= 10; ++column) {
    for (int row = 1; row <= 10; ++row) {
      const int x = seaX + kCellPixels * (column - 1);
      const int y = kSeaY + kCellPixels * (row - 1);
      ExpectedScreen sea({x, y, kCellPixels, kCellPixels - kCellPictureRise});
      // Drawn from the board's corner, not the cell's, so the cell gets its own part of the sea.
      sea.Draw(artwork.Picture("Sea"), seaX, kSeaY);
      auto& looks = cells_.emplace_back();
      looks.emplace_back(CellLook::Sea, sea);
      for (const auto& [look, name] : pictures) {
        ExpectedScreen drawn = sea;
        drawn.DrawKeyed(artwork.Picture(name), x, y - kCellPictureRise, look == CellLook::Miss ? kWhiteKey : kShipKey);
        looks.emplace_back(look, std::move(drawn));
      }
    }
  }
}

CellLook BoardOnScreen::Look(const XwdImage& screen, int column, int row) const {
  // The constructor filled the cells column by column: column 3, row 4 is entry 2 * 10 + 3 = 23.
  // Both must be 1 to 10.
  for (const auto& [look, expected] : cells_[static_cast<std::size_t>((column - 1) * 10 + (row - 1))]) {
    if (expected.Matches(screen)) return look;
  }
  return CellLook::Unknown;
}

BoardLooks BoardOnScreen::LookAll(const XwdImage& screen) const {
  BoardLooks looks{};
  for (int column = 1; column <= 10; ++column) {
    for (int row = 1; row <= 10; ++row) looks[column - 1][row - 1] = Look(screen, column, row);
  }
  return looks;
}

const char* Describe(CellLook look) {
  switch (look) {
    case CellLook::Sea:
      return "sea";
    case CellLook::Ship:
      return "ship";
    case CellLook::Miss:
      return "miss";
    case CellLook::Hit:
      return "hit";
    case CellLook::Unknown:
      break;
  }
  return "unknown";
}
