#pragma once
// A started game window on the offscreen display, with reports and sounds recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Form1.h"
#include "battle/BoardCreation.h"
#include "tests/support/Clicks.h"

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

  void Click(int x, int y) { ClickOn(app, form, x, y); }

  // Calls f(x, y, value) for every pixel that picture name, drawn at (x, y), draws opaque on the
  // screen above row bottom.
  template <typename F>
  void ForEachOpaquePixel(const std::string& name, int x, int y, int bottom, F f) {
    const auto& picture = Picture(name);
    TDirectDrawSurface dark(800, 600), light(800, 600);
    dark.Fill(0x0000);
    light.Fill(0xFFFF);
    picture.Draw(dark, x, y, 0);
    picture.Draw(light, x, y, 0);
    for (int py = std::max(0, y); py < std::min(bottom, y + picture.Height()); ++py) {
      for (int px = std::max(0, x); px < std::min(800, x + picture.Width()); ++px) {
        if (dark.Pixel(px, py) == light.Pixel(px, py)) f(px, py, dark.Pixel(px, py));
      }
    }
  }

  // Where picture name, drawn at (x, y), is opaque, the frame must hold exactly its pixels
  // (above row bottom, where something drawn later may cover it).
  void ExpectPictureAt(const std::string& name, int x, int y, int bottom = 600) {
    int compared = 0, wrong = 0;
    ForEachOpaquePixel(name, x, y, bottom, [&](int px, int py, std::uint16_t value) {
      ++compared;
      if (surface().Pixel(px, py) != value && wrong++ == 0) {
        ADD_FAILURE() << name << " at " << px << "," << py << ": " << surface().Pixel(px, py) << " not " << value;
      }
    });
    EXPECT_EQ(wrong, 0) << name;
    EXPECT_GT(compared, 0) << name << " has no opaque pixel on screen";
  }

  // Whether the frame shows every opaque pixel of picture name drawn at (x, y).
  bool PictureShownAt(const std::string& name, int x, int y) {
    int opaque = 0, same = 0;
    ForEachOpaquePixel(name, x, y, 600, [&](int px, int py, std::uint16_t value) {
      ++opaque;
      same += surface().Pixel(px, py) == value;
    });
    return opaque > 0 && same == opaque;
  }
};
