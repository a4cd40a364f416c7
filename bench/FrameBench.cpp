// Composing one frame of each screen on the 16-bit surface, as a multiple of the memory floor: as
// the running game does it, from the frame before (only what the draws changed is drawn again),
// and whole, as the first frame of a screen is.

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
  s.BattleState = BattleStage::Won;
}

enum class Drawn { FromTheLast, Whole };

template <typename Compose>
void RunFrames(benchmark::State& state, Game& game, Drawn drawn, Compose compose) {
  const double floor = MemoryFloorNanoseconds();
  TDirectDrawSurface& surface = game.form.DXDraw1.Surface();
  double total = 0;
  for (auto _ : state) {
    if (drawn == Drawn::Whole) surface.DrawWholeNext();
    const auto start = std::chrono::steady_clock::now();
    surface.Fill(0);
    compose(surface);
    game.form.DXImageList1.Items.Find("Cursor").Draw(surface, 405, 315, 0);
    // As the present does: every draw done, and what changed handed on.
    benchmark::DoNotOptimize(surface.TakeDamage());
    benchmark::ClobberMemory();
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["floor_us"] = floor / 1000;
  state.counters["x_floor"] = total / static_cast<double>(state.iterations()) / floor;
}

void BM_MenuFrame(benchmark::State& state, Drawn drawn) {
  Game game;
  const ScreenInputs inputs{60, false, false};
  RunFrames(state, game, drawn, [&](TDirectDrawSurface& surface) {
    DrawMenuScreen(game.form.State, game.form.DXImageList1, surface, inputs);
  });
}
BENCHMARK_CAPTURE(BM_MenuFrame, Unchanged, Drawn::FromTheLast)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MenuFrame, Whole, Drawn::Whole)->Unit(benchmark::kMicrosecond);

// The animation changes the intact and hit cells every other frame.
void BM_BattleFrame(benchmark::State& state, Drawn drawn) {
  Game game;
  FillBoards(game.form.State);
  const ScreenInputs inputs{60, false, false};
  RunFrames(state, game, drawn, [&](TDirectDrawSurface& surface) {
    DrawBattleScreen(game.form.State, game.form.DXImageList1, surface, inputs);
  });
}
BENCHMARK_CAPTURE(BM_BattleFrame, Animated, Drawn::FromTheLast)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BattleFrame, Whole, Drawn::Whole)->Unit(benchmark::kMicrosecond);

}  // namespace
