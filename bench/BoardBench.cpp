// Creating boards: one board, averaged over every seed a battle can use.

#include <benchmark/benchmark.h>

#include "battle/BoardCreation.h"

namespace {

void BM_CreateBoardAllSeeds(benchmark::State& state) {
  RandomSource random;
  for (auto _ : state) {
    for (std::uint32_t seed = 0; seed <= 1000; ++seed) {
      random.GeneratorSeed = seed;
      int attempts = 0;
      benchmark::DoNotOptimize(PlaceFleet(random, attempts));
    }
  }
  state.SetItemsProcessed(state.iterations() * 1001);
}
BENCHMARK(BM_CreateBoardAllSeeds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
