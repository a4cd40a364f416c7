// Per-frame costs of the 16-bit picture: the memory floor, a full-screen opaque blit, keyed sprites, text.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "battle/BoardGeometry.h"
#include "platform/loop/Dialog.h"
#include "platform/pictures/Surface.h"
#include "platform/pictures/TDXImageList.h"
#include "tests/platform/TestMedia.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr std::size_t kFrameBytes = kWidth * kHeight * 2;

RgbColour Background(int x, int y) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y)};
}

// A ship part: the key colour around a solid body, as the cell pictures are drawn.
RgbColour Sprite(int x, int y) {
  const bool body = x > 4 && x < 25 && y > 8 && y < 36;
  return body ? RgbColour{40, 60, static_cast<std::uint8_t>(y * 6)} : RgbColour{255, 128, 128};
}

void BM_MemoryFloor(benchmark::State& state) {
  std::vector<std::uint8_t> from(kFrameBytes, 1), to(kFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kFrameBytes));
}
BENCHMARK(BM_MemoryFloor);

void BM_OpaqueFullScreenBlit(benchmark::State& state) {
  TPictureCollection pictures;
  pictures.Add("BackG", test_media::Bmp(kWidth, kHeight, Background), false, {}, true);
  const auto& back = pictures.Find("BackG");
  TDirectDrawSurface surface(kWidth, kHeight);
  for (auto _ : state) {
    back.Draw(surface, 0, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kFrameBytes));
}
BENCHMARK(BM_OpaqueFullScreenBlit);

void BM_KeyedSprites200(benchmark::State& state) {
  TPictureCollection pictures;
  pictures.Add("N1", test_media::Bmp(30, 40, Sprite), true, RgbColour{255, 128, 128}, false);
  const auto& sprite = pictures.Find("N1");
  TDirectDrawSurface surface(kWidth, kHeight);
  surface.Fill(0);
  for (auto _ : state) {
    // Two boards of 10 by 10 cells, as a battle frame draws them.
    for (int i = 0; i < 200; ++i) {
      const int board = i / 100, cell = i % 100;
      const Point origin = board == 0 ? kOwnBoardOrigin : kEnemyBoardOrigin;
      sprite.Draw(surface, origin.x + kCellPictureDrawnAt.x + (cell % 10) * kCellPixels,
                  origin.y + kCellPictureDrawnAt.y + (cell / 10) * kCellPixels, 0);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 200);
}
BENCHMARK(BM_KeyedSprites200);

// The text block of a frame: unchanged texts come from the renderer's cache.
void BM_CachedTextLines(benchmark::State& state) {
  TDirectDrawSurface surface(kWidth, kHeight);
  TCanvas& canvas = surface.Canvas();
  canvas.Brush.Style = bsClear;
  canvas.Font.Color = clBlack;
  canvas.Font.Size = 10;
  for (auto _ : state) {
    canvas.TextOut(50, 570, "fps:60");
    canvas.TextOut(150, 570, "Connect is installed!");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CachedTextLines);

// Laying out an error box for a megabyte of text: only what its twelve lines can show is measured.
void BM_MessageBoxOfAHugeText(benchmark::State& state) {
  TDirectDrawSurface surface(kWidth, kHeight);
  const std::string text(1 << 20, 'a');
  for (auto _ : state) benchmark::DoNotOptimize(Dialog::Message(surface, "Broadside", text).Panel());
}
BENCHMARK(BM_MessageBoxOfAHugeText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
