/*
 * Paints a board in layers: the sea, then at most one picture per cell, then the fleet panel at a
 * fixed place whichever board is drawn. The animation phases live in GameState rather than with a
 * board, so drawing two boards in one frame moves them on twice.
 */
#include "ui/BoardRenderer.h"

#include <array>

#include "battle/BoardGeometry.h"

namespace {

constexpr std::array kShipFrames{picture::N1, picture::N2, picture::N3, picture::N4,
                                 picture::N5, picture::N6, picture::N7, picture::N8};
constexpr std::array kWreckFrames{picture::D1,  picture::D2,  picture::D3,  picture::D4,  picture::D5,
                                  picture::D6,  picture::D7,  picture::D8,  picture::D9,  picture::D10,
                                  picture::D11, picture::D12, picture::D13, picture::D14, picture::D15};
constexpr Point kPanelAt{550, 60};

// Keeps a phase of 0 to 60 within 1 to 60. At 61 ShipFrame would read index -1 and WreckFrame one
// past its last picture.
int Advance(int phase) { return phase == 60 ? 1 : phase + 1; }

}  // namespace

PictureName ShipFrame(int phase) {
  // Four phases a frame, forward to N8 and back to N1.
  const int step = (phase - 1) / 4;
  // Step 7 is N8; step 8 becomes 14 - 8 = 6, N7, and step 14 becomes 0, N1.
  return kShipFrames[step < 8 ? step : 14 - step];
}

PictureName WreckFrame(int phase) { return kWreckFrames[(phase - 1) / 4]; }

void DrawBoard(GameState& s, const TDXImageList& images, TDirectDrawSurface& surface, const Tmap& board, double x0,
               double y0, double side) {
  images.Items.Find(picture::Sea)
      .Draw(surface, static_cast<int>(x0 + kSeaDrawnAt.x), static_cast<int>(y0 + kSeaDrawnAt.y), 0);
  s.ShipPhase = Advance(s.ShipPhase);
  s.WreckPhase = Advance(s.WreckPhase);

  const bool showShips = side == kShowShips;
  for (int c = 1; c <= kBoardCells; ++c) {
    for (int r = 1; r <= kBoardCells; ++r) {
      const int x = static_cast<int>(x0 + (kCellPictureDrawnAt.x + kCellPixels * (c - 1)));
      const int y = static_cast<int>(y0 + (kCellPictureDrawnAt.y + kCellPixels * (r - 1)));
      const int code = board.Cells[c][r];
      // Ship numbers start at 1. With ships hidden, an intact ship's cell matches no branch and
      // looks like open water.
      if (showShips && code >= 1) {
        images.Items.Find(ShipFrame(s.ShipPhase)).Draw(surface, x, y, 0);
      } else if (code == kCellHit) {
        images.Items.Find(WreckFrame(s.WreckPhase)).Draw(surface, x, y, 0);
      } else if (code == kCellShot) {
        images.Items.Find(picture::Ukaz).Draw(surface, x, y, 0);
      }
    }
  }
  images.Items.Find(picture::ShipOst).Draw(surface, kPanelAt.x, kPanelAt.y, 0);
}
