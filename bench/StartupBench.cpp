// From nothing to the first frame presented, as the game starts: the pictures and sounds decoded
// while the application and its display start, the window, the display, one frame and the sound
// device opened after it. Taking it all down again (closing the sound device waits for its buffers
// to drain) is not counted.

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

#include "app/Form1.h"

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TForm1::Preload preload;
    TApplication app;
    TForm1 form(app, std::move(preload));
    form.Show();
    form.CiclTimer(0);
    benchmark::ClobberMemory();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

}  // namespace
