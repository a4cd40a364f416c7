// Composing one frame of each screen on the 16-bit surface, as a multiple of the memory floor.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/Form1.h"
#include "app/Screens.h"
#include "battle/BoardCreation.h"
#include "bench/MemoryFloor.h"

namespace {

// A started window on the offscreen display.
struct Game {
  TApplication app;
  TForm1 form{app};
  Game() { form.Show(); }
};

// Every cell drawn: hits and marks on both boards, intact ships on the own board, a result table.
void FillBoards(GameState& s) {
  s.SeedA = 1;
  s.SeedB = 2;
  StartBattle(s);
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) {
      int& own = s.OwnMap->Cells[c][r];
      if (own <= 0) own = kCellShot;
      int& enemy = s.EnemyMap->Cells[c][r];
      enemy = enemy >= 1 ? kCellHit : kCellShot;
    }
  }
  s.BattleState = kBattleWon;
}

template <typename Compose>
void RunFrames(benchmark::State& state, Game& game, Compose compose) {
  const double floor = MemoryFloorNanoseconds();
  TDirectDrawSurface& surface = game.form.DXDraw1.Surface();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    surface.Fill(0);
    compose(surface);
    game.form.DXImageList1.Items.Find("Cursor").Draw(surface, 405, 315, 0);
    benchmark::ClobberMemory();
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["floor_us"] = floor / 1000;
  state.counters["x_floor"] = total / static_cast<double>(state.iterations()) / floor;
}

void BM_MenuFrame(benchmark::State& state) {
  Game game;
  const ScreenInputs inputs{60, false, false};
  RunFrames(state, game, [&](TDirectDrawSurface& surface) {
    DrawMenuScreen(game.form.State, game.form.DXImageList1, surface, inputs);
  });
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame(benchmark::State& state) {
  Game game;
  FillBoards(game.form.State);
  const ScreenInputs inputs{60, false, false};
  RunFrames(state, game, [&](TDirectDrawSurface& surface) {
    DrawBattleScreen(game.form.State, game.form.DXImageList1, surface, inputs);
  });
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
