#include "ui/BoardRenderer.h"

#include <array>

#include "battle/BoardGeometry.h"

namespace {

const std::array<std::string, 8> kShipFrames{"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"};
const std::array<std::string, 15> kWreckFrames{"D1", "D2",  "D3",  "D4",  "D5",  "D6",  "D7", "D8",
                                               "D9", "D10", "D11", "D12", "D13", "D14", "D15"};
const std::string kSea = "Sea";
const std::string kMark = "Ukaz";
const std::string kPanel = "ShipOst";
constexpr Point kPanelAt{550, 60};

int Advance(int phase) { return phase == 60 ? 1 : phase + 1; }

}  // namespace

const std::string& ShipFrame(int phase) {
  // Four phases a frame, forward to N8 and back to N1.
  const int step = (phase - 1) / 4;
  return kShipFrames[step < 8 ? step : 14 - step];
}

const std::string& WreckFrame(int phase) { return kWreckFrames[(phase - 1) / 4]; }

void DrawBoard(GameState& s, const TDXImageList& images, TDirectDrawSurface& surface, const Tmap& board, double x0,
               double y0, double side) {
  images.Items.Find(kSea).Draw(surface, static_cast<int>(x0 + kSeaDrawnAt.x), static_cast<int>(y0 + kSeaDrawnAt.y), 0);
  s.ShipPhase = Advance(s.ShipPhase);
  s.WreckPhase = Advance(s.WreckPhase);

  const bool showShips = side == kShowShips;
  for (int c = 1; c <= kBoardCells; ++c) {
    for (int r = 1; r <= kBoardCells; ++r) {
      const int x = static_cast<int>(x0 + (kCellPictureDrawnAt.x + kCellPixels * (c - 1)));
      const int y = static_cast<int>(y0 + (kCellPictureDrawnAt.y + kCellPixels * (r - 1)));
      const int code = board.Cells[c][r];
      if (showShips && code >= 1) {
        images.Items.Find(ShipFrame(s.ShipPhase)).Draw(surface, x, y, 0);
      } else if (code == kCellHit) {
        images.Items.Find(WreckFrame(s.WreckPhase)).Draw(surface, x, y, 0);
      } else if (code == kCellShot) {
        images.Items.Find(kMark).Draw(surface, x, y, 0);
      }
    }
  }
  images.Items.Find(kPanel).Draw(surface, kPanelAt.x, kPanelAt.y, 0);
}
