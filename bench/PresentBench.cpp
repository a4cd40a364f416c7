// Presenting one frame on the software path: the 800x600 picture into an XRGB8888 window's pixels
// (what the X server is then sent is not counted), as a multiple of memcpy of one such window.
// The frames are the game's own menu and battle screens.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/Form1.h"
#include "app/Screens.h"
#include "battle/BoardCreation.h"
#include "bench/MemoryFloor.h"
#include "platform/display/WindowPicture.h"
#include "tests/platform/PictureBuffers.h"

namespace {

struct WindowSize {
  int width;
  int height;
};
constexpr WindowSize kFullHd{1920, 1080};
constexpr WindowSize kUltraHd{3840, 2160};
constexpr PixelLayout kXrgb8888{4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0};

// Frames composed by the game on the offscreen display, then copied out as plain pictures.
class Frames {
 public:
  Frames() { form_.Show(); }

  test_pictures::Picture Menu(int pointerX, int pointerY) {
    return Compose(pointerX, pointerY, [&](TDirectDrawSurface& surface) {
      DrawMenuScreen(form_.State, form_.DXImageList1, surface, ScreenInputs{60, false, false});
    });
  }
  test_pictures::Picture Battle(int pointerX, int pointerY) {
    form_.State.SeedA = 1;
    form_.State.SeedB = 2;
    StartBattle(form_.State);
    return NextBattle(pointerX, pointerY);
  }
  test_pictures::Picture NextBattle(int pointerX, int pointerY) {
    return Compose(pointerX, pointerY, [&](TDirectDrawSurface& surface) {
      DrawBattleScreen(form_.State, form_.DXImageList1, surface, ScreenInputs{60, false, false});
    });
  }
  // The battle's next frame, its ships and wrecks one step further on, and what the surface says
  // changed since the frame before.
  test_pictures::Picture NextBattle(int pointerX, int pointerY, PictureDamage& damage) {
    test_pictures::Picture picture = NextBattle(pointerX, pointerY);
    damage = form_.DXDraw1.Surface().TakeDamage();
    return picture;
  }

 private:
  template <typename Draw>
  test_pictures::Picture Compose(int pointerX, int pointerY, Draw draw) {
    TDirectDrawSurface& surface = form_.DXDraw1.Surface();
    surface.Fill(0);
    draw(surface);
    form_.DXImageList1.Items.Find("Cursor").Draw(surface, pointerX + 25, pointerY - 5, 0);
    test_pictures::Picture picture;
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) picture.Set(x, y, surface.Pixel(x, y));
    }
    return picture;
  }

  TApplication app_;
  TForm1 form_{app_};
};

// Presents the frames in turn, after one whole first frame, and reports the mean time per frame.
// Each frame may come with what changed since the one before it (the first, since the last).
void PresentInTurn(benchmark::State& state, const std::vector<test_pictures::Picture>& frames,
                   WindowSize size = kFullHd, const std::vector<PictureDamage>& damage = {}) {
  const double floor = MemoryFloorNanoseconds(static_cast<std::size_t>(size.width) * size.height * 4);
  WindowPicture shown(kXrgb8888, size.width, size.height);
  test_pictures::WindowBuffer window(size.width, size.height, 4, 0);
  shown.Update(frames.back().Pixels(), frames.back().Pitch(), window.Pixels(), window.Pitch());
  std::size_t next = 0;
  double total = 0;
  // The game draws every frame on the one surface, which is fresh in the cache when presented.
  test_pictures::Picture frame;
  const PictureDamage whole = PictureDamage::Whole();
  for (auto _ : state) {
    frame = frames[next];
    const PictureDamage& told = damage.empty() ? whole : damage[next];
    next = (next + 1) % frames.size();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(shown.Update(frame.Pixels(), frame.Pitch(), window.Pixels(), window.Pitch(), told));
    benchmark::ClobberMemory();
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["present_us"] = total / static_cast<double>(state.iterations()) / 1000;
  state.counters["memcpy_us"] = floor / 1000;
  state.counters["x_memcpy"] = total / static_cast<double>(state.iterations()) / floor;
}

void BM_PresentWholeFrameChanged(benchmark::State& state) {
  Frames frames;
  PresentInTurn(state, {frames.Menu(790, 590), frames.Battle(790, 590)});
}
BENCHMARK(BM_PresentWholeFrameChanged)->Unit(benchmark::kMicrosecond);

void BM_PresentPointerMoved(benchmark::State& state) {
  Frames frames;
  std::vector<test_pictures::Picture> moves;
  for (int step = 0; step < 16; ++step) moves.push_back(frames.Menu(300 + 7 * step, 400 - 3 * step));
  PresentInTurn(state, moves);
}
BENCHMARK(BM_PresentPointerMoved)->Unit(benchmark::kMicrosecond);

void BM_PresentNothingChanged(benchmark::State& state) {
  Frames frames;
  PresentInTurn(state, {frames.Menu(300, 400)});
}
BENCHMARK(BM_PresentNothingChanged)->Unit(benchmark::kMicrosecond);

// A battle's frames as they follow one another, its ships moving, one whole cycle of their
// pictures, each with the damage the surface found, as in the game.
void BM_PresentBattleAnimated(benchmark::State& state, WindowSize size) {
  constexpr int kCycle = 30;
  Frames frames;
  std::vector<test_pictures::Picture> cycle{frames.Battle(790, 590)};
  std::vector<PictureDamage> damage(kCycle, PictureDamage::Whole());
  for (int frame = 1; frame < kCycle; ++frame) cycle.push_back(frames.NextBattle(790, 590, damage[frame]));
  // The frame after the cycle is its first again: what changed into it.
  if (frames.NextBattle(790, 590, damage[0]) != cycle[0]) state.SkipWithError("the pictures' cycle is not 30 frames");
  PresentInTurn(state, cycle, size, damage);
}
BENCHMARK_CAPTURE(BM_PresentBattleAnimated, 1920x1080, kFullHd)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentBattleAnimated, 3840x2160, kUltraHd)->Unit(benchmark::kMicrosecond);

}  // namespace
