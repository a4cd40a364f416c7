/*
 * Paints the menu or the battle screen from the game state, back to front, so each later picture
 * covers the earlier ones. Both screens share one text routine, and the battle screen also passes
 * it the enemy fleet's counts from ShipsAfloat. Which buttons appear depends on the socket flags
 * in ScreenInputs and on the battle's stage.
 */
#include "app/Screens.h"

#include <string>

#include "assets/AssetNames.h"
#include "battle/BoardGeometry.h"
#include "ui/BoardRenderer.h"

namespace {

constexpr int kTextSize = 10;
constexpr Point kFpsLine{50, 570};
constexpr Point kStatusLine{150, 570};
// Same order as ShipsAfloat's result: the four-cell count is at y 66, the one-cell count at y 144.
constexpr std::array<Point, 4> kCounterLines{Point{640, 66}, Point{640, 91}, Point{640, 117}, Point{640, 144}};
constexpr Point kTable{200, 150};

void Draw(const TDXImageList& images, TDirectDrawSurface& surface, PictureName name, Point at) {
  images.Items.Find(name).Draw(surface, at.x, at.y, 0);
}

// The frame-rate and status lines, and on the battle screen the fleet counters.
void WriteTextBlock(const GameState& s, TDirectDrawSurface& surface, const ScreenInputs& in,
                    const std::array<int, 4>* counters) {
  TCanvas& canvas = surface.Canvas();
  // A clear brush leaves the background showing between the letters.
  canvas.Brush.Style = bsClear;
  canvas.Font.Color = clBlack;
  canvas.Font.Size = kTextSize;
  canvas.TextOut(kFpsLine.x, kFpsLine.y, "fps:" + std::to_string(in.framesPerSecond));
  if (s.Connected) canvas.TextOut(kStatusLine.x, kStatusLine.y, "Connect is installed!");
  if (counters != nullptr) {
    for (std::size_t i = 0; i < counters->size(); ++i) {
      canvas.TextOut(kCounterLines[i].x, kCounterLines[i].y, std::to_string((*counters)[i]));
    }
  }
  canvas.Release();
}

}  // namespace

std::array<int, 4> ShipsAfloat(const Tmap& board) {
  std::array<int, 4> counters{};
  // Ships is used from index 1 up to and including kFleet.
  for (int k = 1; k <= Tmap::kFleet; ++k) {
    const Tship& ship = board.Ships[k];
    if (ship.Hits == ship.Size) continue;
    // The size test keeps the index within 0 to 3. A three-cell ship hit once adds to counters[1];
    // at three hits it was skipped above as sunk.
    if (ship.Size >= 1 && ship.Size <= 4) counters[4 - ship.Size] += 1;
  }
  return counters;
}

void DrawMenuScreen(const GameState& s, const TDXImageList& images, TDirectDrawSurface& surface,
                    const ScreenInputs& in) {
  Draw(images, surface, picture::BackG, {0, 0});
  // A host still sees this button, while a joiner does not. Hosting and joining are offered only
  // when neither socket is active.
  if (!in.clientActive) Draw(images, surface, picture::KnN, s.KnNPos);
  Draw(images, surface, picture::KnE, s.KnEPos);
  if (!in.serverActive && !in.clientActive) {
    Draw(images, surface, picture::KnCNG, s.KnCNGPos);
    Draw(images, surface, picture::KnJNG, s.KnJNGPos);
  }
  WriteTextBlock(s, surface, in, nullptr);
}

void DrawBattleScreen(GameState& s, const TDXImageList& images, TDirectDrawSurface& surface, const ScreenInputs& in) {
  Draw(images, surface, picture::Pesok, {0, 0});
  Draw(images, surface, picture::Add, {0, 0});
  DrawBoard(s, images, surface, *s.OwnMap, kOwnBoardOrigin.x, kOwnBoardOrigin.y, kShowShips);
  DrawBoard(s, images, surface, *s.EnemyMap, kEnemyBoardOrigin.x, kEnemyBoardOrigin.y, kHideShips);
  // Counted afresh each frame, so no running total has to be kept in step with the hits.
  const auto counters = ShipsAfloat(*s.EnemyMap);
  WriteTextBlock(s, surface, in, &counters);
  Draw(images, surface, picture::KnMenu, s.KnMenuPos);
  if (s.BattleState == BattleStage::Lost) Draw(images, surface, picture::TableLose, kTable);
  if (s.BattleState == BattleStage::Won) Draw(images, surface, picture::TableWin, kTable);
  // Comes after the result table so that the button is not covered by it.
  if (s.BattleOver()) Draw(images, surface, picture::KnOK, s.KnOKPos);
}
