/*
 * Checks DrawBoard pixel by pixel against reference pictures, and the frame choice against a
 * written-out table. Each board test sets one cell, draws onto a black surface and compares the
 * result with the same pictures drawn by hand. DrawBoard advances the phases before it draws, so a
 * test sets them one step behind the frame it looks for.
 */
#include "ui/BoardRenderer.h"

#include <gtest/gtest.h>

#include "assets/AssetCatalogue.h"

namespace {

TEST(AnimationFrames, ShipsRunForwardAndBackAndWrecksLoop) {
  const char* ship[] = {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N7", "N6", "N5", "N4", "N3", "N2", "N1"};
  for (int phase = 1; phase <= 60; ++phase) {
    // Phase 29 gives index 7, N8, and phase 33 index 8, N7 again; phase 60 gives index 14, which
    // is N1 for ships and D15 for wrecks.
    EXPECT_EQ(ShipFrame(phase).Text(), ship[(phase - 1) / 4]) << phase;
    EXPECT_EQ(WreckFrame(phase).Text(), std::string("D").append(std::to_string((phase - 1) / 4 + 1))) << phase;
  }
}

// One board drawn onto a bare surface with the game's own pictures.
class DrawOneBoard : public ::testing::Test {
 protected:
  TDXSound sound;
  TDXWaveList waves{sound};
  TDXImageList images;
  TDirectDrawSurface surface{800, 600};
  GameState s;
  Tmap board;

  void SetUp() override {
    LoadCatalogue(images, waves);
    surface.Fill(0);
  }
  // The surface as the picture alone would leave it, drawn at (x, y) on black.
  bool Shows(const std::string& name, int x, int y) {
    TDirectDrawSurface alone(800, 600);
    alone.Fill(0);
    images.Items.Find("Sea").Draw(alone, 50, 252, 0);
    images.Items.Find(name).Draw(alone, x, y, 0);
    // Only this block of 30 by 40 pixels counts, so whatever DrawBoard puts elsewhere, such as the
    // fleet panel, cannot fail the comparison.
    for (int py = y; py < y + 40; ++py)
      for (int px = x; px < x + 30; ++px)
        if (surface.Pixel(px, py) != alone.Pixel(px, py)) return false;
    return true;
  }
};

TEST_F(DrawOneBoard, FractionalOriginsAreTruncatedAfterTheOffsets) {
  board.Cells[1][1] = kCellShot;
  // 20.9 + 30 is 50.9 and 250.9 - 8 is 242.9: truncation gives (50, 242), rounding would give (51,
  // 243).
  DrawBoard(s, images, surface, board, 20.9, 250.9, kShowShips);
  EXPECT_TRUE(Shows("Ukaz", 50, 242));
}

TEST_F(DrawOneBoard, OnlyASelectorOfExactlyOneShowsShips) {
  board.Cells[3][4] = 5;
  // 0.999 and 1.001 would pass for 1 if the selector were rounded.
  for (double side : {2.0, 0.999, 1.001}) {
    surface.Fill(0);
    s.ShipPhase = s.WreckPhase = 0;
    DrawBoard(s, images, surface, board, 20, 250, side);
    EXPECT_FALSE(Shows("N1", 110, 332)) << side;
  }
  surface.Fill(0);
  s.ShipPhase = s.WreckPhase = 0;
  DrawBoard(s, images, surface, board, 20, 250, kShowShips);
  EXPECT_TRUE(Shows("N1", 110, 332));
}

TEST_F(DrawOneBoard, PhasesAdvanceTogetherAndWrapFromSixtyToOne) {
  board.Cells[2][2] = kCellHit;
  s.ShipPhase = s.WreckPhase = 60;
  DrawBoard(s, images, surface, board, 20, 250, kHideShips);
  EXPECT_EQ(s.ShipPhase, 1);
  EXPECT_EQ(s.WreckPhase, 1);
  EXPECT_TRUE(Shows("D1", 80, 272));
  s.ShipPhase = s.WreckPhase = 59;
  DrawBoard(s, images, surface, board, 20, 250, kHideShips);
  EXPECT_EQ(s.ShipPhase, 60);
  EXPECT_TRUE(Shows("D15", 80, 272));
}

TEST_F(DrawOneBoard, OpenWaterAndTheRingShowTheSea) {
  board.Cells[5][5] = kCellNearShip;
  DrawBoard(s, images, surface, board, 20, 250, kShowShips);
  TDirectDrawSurface sea(800, 600);
  sea.Fill(0);
  images.Items.Find("Sea").Draw(sea, 50, 252, 0);
  for (int y = 252; y <= 552; ++y)
    for (int x = 50; x <= 350; ++x) ASSERT_EQ(surface.Pixel(x, y), sea.Pixel(x, y)) << x << "," << y;
}

}  // namespace
