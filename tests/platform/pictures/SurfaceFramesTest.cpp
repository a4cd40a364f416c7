#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/loop/Dialog.h"
#include "platform/pictures/Surface.h"
#include "platform/pictures/TDXImageList.h"
#include "tests/platform/TestMedia.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr RgbColour kKey{255, 255, 255};

// Pictures of every kind the blitter tells apart: opaque; keyed in long runs; keyed in a
// checkerboard (blended through its mask), of a width that is no whole number of vector steps.
TPictureCollection Pictures() {
  TPictureCollection pictures;
  pictures.Add(
      "Opaque",
      test_media::Bmp(50, 40,
                      [](int x, int y) {
                        return RgbColour{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 6), 90};
                      }),
      false, {}, true);
  pictures.Add(
      "Runs",
      test_media::Bmp(30, 40,
                      [](int x, int y) {
                        return (x / 7 + y / 9) % 2 == 0 ? kKey : RgbColour{200, static_cast<std::uint8_t>(x * 8), 10};
                      }),
      true, kKey, true);
  pictures.Add("Checker",
               test_media::Bmp(37, 29,
                               [](int x, int y) {
                                 return (x + y) % 2 == 0 ? kKey : RgbColour{static_cast<std::uint8_t>(y * 8), 40, 250};
                               }),
               true, kKey, true);
  return pictures;
}

struct Draw {
  std::string what;  // a picture's name, or text after a '"'
  int x = 0;
  int y = 0;
};

void DrawFrame(TDirectDrawSurface& surface, const TPictureCollection& pictures, std::uint16_t fill,
               const std::vector<Draw>& draws) {
  surface.Fill(fill);
  for (const Draw& d : draws) {
    if (d.what[0] == '"') {
      TCanvas& canvas = surface.Canvas();
      canvas.Brush.Style = d.x % 2 == 0 ? bsClear : bsSolid;
      canvas.TextOut(d.x, d.y, d.what.substr(1));
      canvas.Release();
    } else {
      pictures.Find(d.what).Draw(surface, d.x, d.y, 0);
    }
  }
}

std::vector<std::uint16_t> Read(const TDirectDrawSurface& surface) {
  std::vector<std::uint16_t> pixels;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) pixels.push_back(surface.Pixel(x, y));
  }
  return pixels;
}

bool Covers(const PictureDamage& damage, int x, int y) {
  if (damage.IsWhole()) return true;
  for (const PixelRect& r : damage.Areas()) {
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
  }
  return false;
}

// A scene that changes a little from frame to frame, as the game's screens do: draws move, change
// picture or text, come and go, partly off the surface. Each frame, drawn over the last, must be
// exactly the frame drawn on a new surface, and the damage must hold every pixel that changed.
TEST(SurfaceFrames, AFrameDrawnOverTheLastIsTheFrameDrawnAfresh) {
  const TPictureCollection pictures = Pictures();
  const std::vector<std::string> kinds{"Opaque", "Runs", "Checker", "\"fps:60", "\"fps:59", "\"Hit!"};
  std::mt19937 random(11);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto someDraw = [&] { return Draw{kinds[pick(6)], pick(kWidth + 60) - 40, pick(kHeight + 50) - 30}; };
  std::vector<Draw> scene;
  for (int i = 0; i < 16; ++i) scene.push_back(someDraw());

  TDirectDrawSurface kept(kWidth, kHeight);
  std::vector<std::uint16_t> before = Read(kept);
  kept.TakeDamage();
  for (int frame = 0; frame < 400; ++frame) {
    for (int changes = pick(3); changes > 0; --changes) {
      const auto at = scene.begin() + pick(static_cast<int>(scene.size()));
      switch (pick(4)) {
        case 0:
          at->x += pick(9) - 4;
          break;
        case 1:
          at->what = kinds[pick(6)];
          break;
        case 2:
          scene.insert(at, someDraw());
          break;
        default:
          if (scene.size() > 1) scene.erase(at);
          break;
      }
    }
    const std::uint16_t fill = frame % 50 < 45 ? 0x1234 : 0x4321;
    DrawFrame(kept, pictures, fill, scene);
    const PictureDamage damage = kept.TakeDamage();
    TDirectDrawSurface fresh(kWidth, kHeight);
    DrawFrame(fresh, pictures, fill, scene);
    const std::vector<std::uint16_t> now = Read(kept);
    ASSERT_EQ(now, Read(fresh)) << "frame " << frame;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
        if (now[i] != before[i]) {
          ASSERT_TRUE(Covers(damage, x, y)) << "frame " << frame << " (" << x << ", " << y << ")";
        }
      }
    }
    before = now;
  }
}

TEST(SurfaceFrames, AnUnchangedFrameChangesNothing) {
  const TPictureCollection pictures = Pictures();
  const std::vector<Draw> scene{{"Opaque", 10, 10}, {"Checker", 30, 20}, {"\"fps:60", 5, 100}};
  TDirectDrawSurface surface(kWidth, kHeight);
  DrawFrame(surface, pictures, 0, scene);
  EXPECT_TRUE(surface.TakeDamage().IsWhole());
  DrawFrame(surface, pictures, 0, scene);
  EXPECT_TRUE(surface.TakeDamage().IsUnchanged());
  // Moving one draw changes where it was and where it is, nothing else.
  std::vector<Draw> moved = scene;
  moved[1].x += 3;
  DrawFrame(surface, pictures, 0, moved);
  const PictureDamage damage = surface.TakeDamage();
  ASSERT_FALSE(damage.IsWhole());
  EXPECT_EQ(damage.Areas(), (std::vector<PixelRect>{{30, 20, 40, 29}}));
  surface.DrawWholeNext();
  DrawFrame(surface, pictures, 0, moved);
  EXPECT_TRUE(surface.TakeDamage().IsWhole());
}

// The change cuts through a blended picture whose right part lies under a later one: drawing the
// picture again must stop at the change, or it covers the later picture.
TEST(SurfaceFrames, APictureCutByAChangeIsDrawnOnlyWithinIt) {
  const TPictureCollection pictures = Pictures();
  std::vector<Draw> scene{{"Runs", 0, 10}, {"Checker", 10, 10}, {"Opaque", 30, 10}};
  TDirectDrawSurface kept(kWidth, kHeight);
  DrawFrame(kept, pictures, 0, scene);
  kept.TakeDamage();
  scene[0].x = 1;
  DrawFrame(kept, pictures, 0, scene);
  TDirectDrawSurface fresh(kWidth, kHeight);
  DrawFrame(fresh, pictures, 0, scene);
  EXPECT_EQ(Read(kept), Read(fresh));
}

// A box paints its text straight onto the pixels: what is drawn after goes on top of it at once,
// and the next frame is drawn whole, with no trace of the box.
TEST(SurfaceFrames, DirectWritesEndTheRecordUntilTheNextFill) {
  const TPictureCollection pictures = Pictures();
  TDirectDrawSurface surface(800, 600);
  surface.Fill(0);
  surface.TakeDamage();
  const Dialog box = Dialog::Message(surface, "Broadside", "The other copy is gone.");
  box.Paint(surface, 0);
  const PixelRect panel = box.Panel();
  pictures.Find("Runs").Draw(surface, panel.x, panel.y, 0);
  EXPECT_TRUE(surface.TakeDamage().IsWhole());
  EXPECT_EQ(surface.Pixel(panel.x + 7, panel.y + 1), TDirectDrawSurface::Rgb565(200, 56, 10));
  const std::uint16_t face = surface.Pixel(panel.x + panel.w / 2, panel.y + panel.h - 3);
  EXPECT_NE(face, 0);
  surface.Fill(0);
  EXPECT_TRUE(surface.TakeDamage().IsWhole());
  EXPECT_EQ(surface.Pixel(panel.x + panel.w / 2, panel.y + panel.h - 3), 0);
}

}  // namespace
