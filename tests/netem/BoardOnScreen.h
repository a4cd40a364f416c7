#pragma once
// What each cell of one board shows on the game's screen, told apart by the pictures drawn there.

#include <array>
#include <utility>
#include <vector>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/ExpectedScreen.h"
#include "tests/e2e/GameScreens.h"
#include "tests/e2e/XwdImage.h"

enum class CellLook { Sea, Ship, Miss, Hit, Unknown };

// Columns and rows 1 to 10, as the game counts them; [column - 1][row - 1].
using BoardLooks = std::array<std::array<CellLook, 10>, 10>;

class BoardOnScreen {
 public:
  BoardOnScreen(Artwork& artwork, int seaX);

  CellLook Look(const XwdImage& screen, int column, int row) const;
  BoardLooks LookAll(const XwdImage& screen) const;

 private:
  // Per cell, every picture it may show, on the cell's square less its lower 10 rows, which the
  // picture of the cell below overlaps.
  std::vector<std::vector<std::pair<CellLook, ExpectedScreen>>> cells_;
};

const char* Describe(CellLook look);
