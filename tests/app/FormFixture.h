#pragma once
// A started game window on the offscreen display, with reports and sounds recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Form1.h"
#include "battle/BoardCreation.h"

class FormFixture : public ::testing::Test {
 protected:
  TApplication app;
  TForm1 form{app};
  std::vector<std::string> reports;
  std::vector<std::string> sounds;

  void SetUp() override {
    app.OnReport = [this](const std::string& message) { reports.push_back(message); };
    form.DXWaveList1.OnPlay = [this](const std::string& name) { sounds.push_back(name); };
    form.Show();
  }

  GameState& s() { return form.State; }
  TDirectDrawSurface& surface() { return form.DXDraw1.Surface(); }
  const TPictureCollectionItem& Picture(const std::string& name) { return form.DXImageList1.Items.Find(name); }

  void Frame() { form.CiclTimer(0); }

  // A battle as the release of "KnN" starts one, from the given seeds.
  void StartBattleWithSeeds(int seedA, int seedB) {
    s().SeedA = seedA;
    s().SeedB = seedB;
    StartBattle(s());
  }

  void Click(int x, int y) {
    app.SetCursorPos(x, y);
    form.DXDraw1MouseMove();
    form.DXDraw1MouseDown();
    form.DXDraw1MouseUp();
  }

  // Where picture name, drawn at (x, y), is opaque, the frame must hold exactly its pixels
  // (above row bottom, where something drawn later may cover it).
  void ExpectPictureAt(const std::string& name, int x, int y, int bottom = 600) {
    const auto& picture = Picture(name);
    TDirectDrawSurface dark(800, 600), light(800, 600);
    dark.Fill(0x0000);
    light.Fill(0xFFFF);
    picture.Draw(dark, x, y, 0);
    picture.Draw(light, x, y, 0);
    int compared = 0;
    for (int py = std::max(0, y); py < std::min(bottom, y + picture.Height()); ++py) {
      for (int px = std::max(0, x); px < std::min(800, x + picture.Width()); ++px) {
        if (dark.Pixel(px, py) != light.Pixel(px, py)) continue;
        ++compared;
        ASSERT_EQ(surface().Pixel(px, py), dark.Pixel(px, py)) << name << " at " << px << "," << py;
      }
    }
    EXPECT_GT(compared, 0) << name << " has no opaque pixel on screen";
  }

  // Whether the frame shows nothing of picture name drawn at (x, y) in the given area.
  bool PictureShownAt(const std::string& name, int x, int y) {
    const auto& picture = Picture(name);
    TDirectDrawSurface dark(800, 600), light(800, 600);
    dark.Fill(0x0000);
    light.Fill(0xFFFF);
    picture.Draw(dark, x, y, 0);
    picture.Draw(light, x, y, 0);
    int same = 0, opaque = 0;
    for (int py = std::max(0, y); py < std::min(600, y + picture.Height()); ++py) {
      for (int px = std::max(0, x); px < std::min(800, x + picture.Width()); ++px) {
        if (dark.Pixel(px, py) != light.Pixel(px, py)) continue;
        ++opaque;
        if (surface().Pixel(px, py) == dark.Pixel(px, py)) ++same;
      }
    }
    return opaque > 0 && same == opaque;
  }
};
