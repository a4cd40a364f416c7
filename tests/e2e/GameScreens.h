#pragma once
// The screens the game should show, drawn from its artwork at the positions it draws them.

#include <optional>
#include <string>
#include <vector>

#include "battle/BoardGeometry.h"
#include "tests/e2e/Artwork.h"
#include "tests/e2e/ExpectedScreen.h"
#include "tests/support/CellPoints.h"

// Where the sea picture of each board lies on the screen.
inline constexpr int kOwnSeaX = kOwnBoardOrigin.x + kSeaDrawnAt.x;
inline constexpr int kEnemySeaX = kEnemyBoardOrigin.x + kSeaDrawnAt.x;
inline constexpr int kSeaY = kOwnBoardOrigin.y + kSeaDrawnAt.y;
// How far above a cell's square on the sea its picture starts.
inline constexpr int kCellPictureRise = kSeaDrawnAt.y - kCellPictureDrawnAt.y;

// The frame-rate line; its digits vary, so checks skip it.
inline constexpr Rect kFrameRateText{50, 570, 100, 18};
// "Connect is installed!", written while a peer is connected.
inline constexpr Rect kStatusText{150, 570, 200, 18};

// The menu with all four buttons at rest and no pointer picture.
ExpectedScreen ExpectedMenu(Artwork& artwork);
// The menu of a copy that hosts (new game and exit) or has joined (exit only). The status line's
// place is skipped when it may show, and must be bare background otherwise.
ExpectedScreen ExpectedNetworkMenu(Artwork& artwork, bool newGame, bool statusLine);
// The battle screen before the player's first shot: the opponent's board is bare sea. The own
// board (ships animate, the computer may fire first) and the fleet counters are skipped.
ExpectedScreen ExpectedBattleStart(Artwork& artwork);
// The same, as a connected copy shows it: the status line's place is skipped.
ExpectedScreen ExpectedNetworkBattleStart(Artwork& artwork);
// Empty when the screen shows the status line "Connect is installed!".
std::optional<std::string> StatusLineShown(const XwdImage& screen);
// Whether a box drawn over the game shows, a message box or the address prompt: its caption bar.
bool BoxShown(const XwdImage& screen);
// Empty once a box shows: for waiting until the address prompt has opened.
std::optional<std::string> BoxOpen(const XwdImage& screen);
// The result table `tableName` ("TableWin" or "TableLose") with "KnOK" on it; only their own
// pixels are compared, the battle screen shows through the rest.
ExpectedScreen ExpectedResultTable(Artwork& artwork, const std::string& tableName);
// Adds the pointer picture for the true pointer position (x, y).
void DrawPointer(ExpectedScreen& screen, Artwork& artwork, int x, int y);

// One cell of the opponent's board, column and row 1 to 10, as the screen shows it.
class OpponentCell {
 public:
  OpponentCell(Artwork& artwork, int column, int row);

  // True when the cell shows the shot marker or a wreck frame instead of bare sea.
  bool Marked(const XwdImage& screen) const;
  // True when the cell shows the marker of water shot at or next to a sunk ship, not a wreck.
  bool ShowsWater(const XwdImage& screen) const;
  // For a failure message: how the cell differs from bare sea and from the nearest mark.
  std::string Differences(const XwdImage& screen) const;
  // The centre of the cell's pointer area, where a click fires at it.
  int ClickX() const { return CellCentre(kEnemyBoardOrigin, column_, row_).x; }
  int ClickY() const { return CellCentre(kEnemyBoardOrigin, column_, row_).y; }

 private:
  int column_;
  int row_;
  ExpectedScreen sea_;
  std::vector<ExpectedScreen> marks_;
};
