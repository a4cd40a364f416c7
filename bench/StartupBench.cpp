// From nothing to the first frame presented: the application, the window with its pictures and
// sounds, the display, one frame.

#include <benchmark/benchmark.h>


#include "app/Form1.h"

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    TApplication app;
    TForm1 form(app);
    form.Show();
    form.CiclTimer(0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
