// From the player's release over the right board to the peer's own board holding the shot, on
// loopback, with both copies' loops running in one process.

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

#include "app/Form1.h"
#include "tests/support/CellPoints.h"
#include "tests/support/Clicks.h"

namespace {

struct TwoCopies {
  TApplication app;
  TForm1 host{app};
  TForm1 joiner{app};

  TwoCopies() {
    app.OnQuery = [](const std::string&, const std::string&, std::string& value) {
      value = "127.0.0.1";
      return true;
    };
    host.DXDraw1Initializing();
    joiner.DXDraw1Initializing();
    host.ServerSocket1.Port = 0;
    Click(host, 200, 80);
    joiner.ClientSocket1.Port = host.ServerSocket1.LocalPort();
    Click(joiner, 200, 180);
    PumpUntil([&] { return host.State.Connected && joiner.State.Connected; });
    // A shown window keeps the shared loop active: hidden, each idle pass sleeps the 50 ms of a
    // game in the background, and that sleep is all a shot would measure.
    joiner.Show();
  }
  void Click(TForm1& form, int x, int y) { ClickOn(app, form, x, y); }
  template <typename F>
  void PumpUntil(F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the peer did not answer");
      app.ProcessMessages();
    }
  }
  void NewBattle() {
    Click(host, 550, 270);
    PumpUntil([&] { return !joiner.State.InMenu; });
  }
};

void BM_ShotToPeerBoard(benchmark::State& state) {
  TwoCopies game;
  game.NewBattle();
  int cell = 0;
  for (auto _ : state) {
    // The next cell not shot yet; a fresh battle when there is none.
    while (cell < 100 && game.host.State.EnemyMap->Cells[cell % 10 + 1][cell / 10 + 1] <= kCellHit) ++cell;
    if (cell == 100 || game.host.State.BattleOver()) {
      state.PauseTiming();
      game.Click(game.host, game.host.State.BattleOver() ? 380 : 170, game.host.State.BattleOver() ? 415 : 175);
      game.PumpUntil([&] { return game.joiner.State.InMenu; });
      game.NewBattle();
      cell = 0;
      state.ResumeTiming();
    }
    const int c = cell % 10 + 1, r = cell / 10 + 1;
    ++cell;
    // The host keeps the turn and the joiner waits for it: only the shot's travel is timed.
    game.host.State.WaitTurn = false;
    game.joiner.State.WaitTurn = true;
    const Point target = CellCentre(kEnemyBoardOrigin, c, r);
    game.app.SetCursorPos(target.x, target.y);
    game.host.DXDraw1MouseUp();
    game.PumpUntil([&] { return game.joiner.State.OwnMap->Cells[c][r] <= kCellHit; });
    // After a miss the turn passes too, untimed: a turn message still on its way would turn the
    // next shot away.
    state.PauseTiming();
    game.PumpUntil([&] {
      const GameState& joiner = game.joiner.State;
      return joiner.BattleOver() || joiner.WaitTurn != game.host.State.WaitTurn;
    });
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShotToPeerBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
