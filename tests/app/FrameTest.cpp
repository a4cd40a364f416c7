/*
 * Draws single frames into the offscreen window and compares their pixels with the pictures they
 * should hold. Tests set GameState or the pointer directly, call Frame, then look at the surface;
 * the background is drawn alone onto a second surface where untouched pixels must be recognised.
 * MenuFrame starts from the menu and BattleFrame from a battle with fixed seeds, so ship positions
 * are known. The last test counts ships without a window.
 */
#include <gtest/gtest.h>

#include "app/Screens.h"
#include "tests/app/FormFixture.h"

namespace {

class MenuFrame : public FormFixture {};

TEST_F(MenuFrame, FirstFrameIsTheMenuAtRest) {
  ASSERT_TRUE(s().InMenu);
  Frame();
  EXPECT_TRUE(reports.empty());
  ExpectPictureAt("KnN", 500, 240);
  ExpectPictureAt("KnE", 500, 340);
  ExpectPictureAt("KnCNG", 160, 50);
  ExpectPictureAt("KnJNG", 160, 150);
  // The pointer was placed at (380, 320); its picture sits 25 right and 5 up.
  ExpectPictureAt("Cursor", 405, 315);
  // Background where nothing else is drawn.
  TDirectDrawSurface back(800, 600);
  Picture("BackG").Draw(back, 0, 0, 0);
  for (auto [x, y] : {std::pair{10, 10}, {790, 590}, {400, 200}, {20, 500}}) {
    EXPECT_EQ(surface().Pixel(x, y), back.Pixel(x, y)) << x << "," << y;
  }
}

TEST_F(MenuFrame, FrameRateLineIsWrittenInBlackAndNoStatusLine) {
  Frame();
  TDirectDrawSurface back(800, 600);
  Picture("BackG").Draw(back, 0, 0, 0);
  int black = 0, changed = 0;
  for (int y = 570; y < 590; ++y) {
    for (int x = 50; x < 90; ++x) {
      black += surface().Pixel(x, y) == 0;
      changed += surface().Pixel(x, y) != back.Pixel(x, y);
    }
  }
  EXPECT_GT(black, 20);
  // The counts agree when each changed pixel is black and the background has no black of its own
  // in these 20 rows of 40 columns.
  EXPECT_EQ(black, changed) << "text is written without a background box";
  int status = 0;
  for (int y = 570; y < 590; ++y)
    for (int x = 150; x < 300; ++x) status += surface().Pixel(x, y) != back.Pixel(x, y);
  EXPECT_EQ(status, 0);

  s().Connected = true;
  Frame();
  status = 0;
  for (int y = 570; y < 590; ++y)
    for (int x = 150; x < 300; ++x) status += surface().Pixel(x, y) == 0;
  EXPECT_GT(status, 50) << "\"Connect is installed!\" once a peer has connected";
}

TEST_F(MenuFrame, PointerPictureIsClippedAtTheEdges) {
  app.SetCursorPos(0, 0);
  Frame();
  // The top five rows fall above the screen and are not compared.
  ExpectPictureAt("Cursor", 25, -5);
  // 780 + 25 = 805 puts the whole picture past the last column, 799.
  app.SetCursorPos(780, 590);
  Frame();
  TDirectDrawSurface back(800, 600);
  Picture("BackG").Draw(back, 0, 0, 0);
  EXPECT_EQ(surface().Pixel(799, 599), back.Pixel(799, 599)) << "nothing of the pointer shows past x 800";
}

TEST_F(MenuFrame, NoPointerPictureWhileTheAddressPromptIsOpen) {
  app.SetCursorPos(300, 400);
  s().AskingAddress = true;
  Frame();
  EXPECT_FALSE(PictureShownAt("Cursor", 325, 395));
  s().AskingAddress = false;
  Frame();
  // The same spot must show it once the prompt closes; otherwise a wrong position would let the
  // check above pass.
  EXPECT_TRUE(PictureShownAt("Cursor", 325, 395));
}

class BattleFrame : public FormFixture {
 protected:
  void SetUp() override {
    // The override replaces the base version, which records reports and shows the window, so it is
    // called here.
    FormFixture::SetUp();
    StartBattleWithSeeds(0, 1);
    app.SetCursorPos(790, 10);  // keep the pointer picture off the boards
  }
  // A hit on ship 1 of the right board (column 7, row 4) and a mark on cell (1, 1).
  void EnemyHitAndMiss() {
    s().EnemyMap->Cells[7][4] = kCellHit;
    s().EnemyMap->Cells[1][1] = kCellShot;
  }
};

TEST_F(BattleFrame, OwnShipsShowAndTheOpponentsStayHidden) {
  // A cell's picture lies at x = 20 + 30 * column on the left board or 420 + 30 * column on the
  // right, and y = 250 + 30 * (row - 1) - 8: column 1, row 9 on the left is (50, 482).
  Frame();
  EXPECT_TRUE(reports.empty());
  // Seed 0: ship 1 covers columns 1 to 4 of row 9 on the left board; phase 1 shows "N1".
  EXPECT_TRUE(PictureShownAt("N1", 20 + 30 * 1, 250 + 30 * 8 - 8));
  // Seed 1: ship 1 covers columns 7 to 10 of row 4 on the right board, hidden.
  EXPECT_FALSE(PictureShownAt("N2", 420 + 30 * 7, 250 + 30 * 3 - 8));
  EXPECT_FALSE(PictureShownAt("N1", 420 + 30 * 7, 250 + 30 * 3 - 8));
  ExpectPictureAt("KnMenu", 155, 160);
}

TEST_F(BattleFrame, HitsAndMarksShowOnTheOpponentsBoard) {
  EnemyHitAndMiss();
  Frame();
  // After one frame the right board was drawn with phase 2: "D1".
  EXPECT_TRUE(PictureShownAt("D1", 420 + 30 * 7, 250 + 30 * 3 - 8));
  EXPECT_TRUE(PictureShownAt("Ukaz", 420 + 30 * 1, 250 - 8));
}

TEST_F(BattleFrame, AnimationAdvancesTwoPerFrameAndWraps) {
  Frame();
  EXPECT_EQ(s().ShipPhase, 2);
  EXPECT_EQ(s().WreckPhase, 2);
  // 59 + 1 = 60 is the last phase; the opponent's step then gives 1, not 61.
  s().ShipPhase = s().WreckPhase = 59;
  Frame();  // own board at 60, opponent's at 1
  EXPECT_EQ(s().ShipPhase, 1);
  EXPECT_EQ(s().WreckPhase, 1);
  EXPECT_TRUE(PictureShownAt("N1", 50, 250 + 30 * 8 - 8));
  s().ShipPhase = s().WreckPhase = 29;
  Frame();  // 30 and 31: both "N8"
  EXPECT_TRUE(PictureShownAt("N8", 50, 250 + 30 * 8 - 8));
  // The pictures run back down after "N8", reaching "N1" again by phase 60.
  s().ShipPhase = s().WreckPhase = 32;
  Frame();  // 33: "N7"
  EXPECT_TRUE(PictureShownAt("N7", 50, 250 + 30 * 8 - 8));

  s().InMenu = true;
  Frame();
  // Still 32 + 2 from the battle frame before.
  EXPECT_EQ(s().ShipPhase, 34) << "the menu draws no board";
}

TEST_F(BattleFrame, LastCellOfTheRightBoardIsDrawnAt720By512) {
  s().EnemyMap->Cells[10][10] = kCellShot;
  Frame();
  ExpectPictureAt("Ukaz", 720, 512);
}

TEST_F(BattleFrame, ResultTablesCoverTheMenuButtonFromX200) {
  for (auto [state, table] : {std::pair{BattleStage::Lost, "TableLose"}, std::pair{BattleStage::Won, "TableWin"}}) {
    s().BattleState = state;
    Frame();
    ExpectPictureAt(table, 200, 150, 400);  // "KnOK" lies over it from row 400
    ExpectPictureAt("KnOK", 350, 400);
    // PictureShownAt needs every opaque pixel, so a button covered from x 200 on counts as not
    // shown though it begins at x 155.
    EXPECT_FALSE(PictureShownAt("KnMenu", 155, 160)) << table;
    // On the second pass this also proves that the first table has been painted over.
    EXPECT_FALSE(PictureShownAt(state == BattleStage::Lost ? "TableWin" : "TableLose", 200, 150));
  }
}

TEST(ShipsAfloat, CountsTheOpponentsShipsBySizeUntilSunk) {
  GameState s;
  s.SeedA = 0;
  s.SeedB = 1;
  StartBattle(s);
  EXPECT_EQ(ShipsAfloat(*s.EnemyMap), (std::array<int, 4>{1, 2, 3, 4}));
  s.EnemyMap->Ships[1].Hits = 3;
  EXPECT_EQ(ShipsAfloat(*s.EnemyMap), (std::array<int, 4>{1, 2, 3, 4})) << "damaged still counts";
  s.EnemyMap->Ships[1].Hits = 4;
  // Ship 7 has a single cell, so one hit sinks it: the last count drops from 4 to 3, while the
  // four-cell ship 1 takes the first from 1 to 0.
  s.EnemyMap->Ships[7].Hits = 1;
  EXPECT_EQ(ShipsAfloat(*s.EnemyMap), (std::array<int, 4>{0, 2, 3, 3}));
}

}  // namespace
