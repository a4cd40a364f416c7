// Presenting one frame on the software path: the 800x600 picture into a 1920x1080 XRGB8888
// window's pixels (what the X server is then sent is not counted), as a multiple of memcpy of one
// such window. The frames are the game's own menu and battle screens.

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

constexpr int kWindowWidth = 1920;
constexpr int kWindowHeight = 1080;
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
    return Compose(pointerX, pointerY, [&](TDirectDrawSurface& surface) {
      DrawBattleScreen(form_.State, form_.DXImageList1, surface, ScreenInputs{60, false, false});
    });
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
void PresentInTurn(benchmark::State& state, const std::vector<test_pictures::Picture>& frames) {
  const double floor = MemoryFloorNanoseconds(static_cast<std::size_t>(kWindowWidth) * kWindowHeight * 4);
  WindowPicture shown(kXrgb8888, kWindowWidth, kWindowHeight);
  test_pictures::WindowBuffer window(kWindowWidth, kWindowHeight, 4, 0);
  shown.Update(frames.back().Pixels(), frames.back().Pitch(), window.Pixels(), window.Pitch());
  std::size_t next = 0;
  double total = 0;
  // The game draws every frame on the one surface, which is fresh in the cache when presented.
  test_pictures::Picture frame;
  for (auto _ : state) {
    frame = frames[next];
    next = (next + 1) % frames.size();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(shown.Update(frame.Pixels(), frame.Pitch(), window.Pixels(), window.Pitch()));
    benchmark::ClobberMemory();
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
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

}  // namespace
