// Splitting and applying one 64 KiB read from a hostile peer, for the worst inputs found: each must
// take at most 1 ms, so that a flood arriving at one read per frame leaves the frames their time.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/PlatformPeerReport.h"
#include "battle/BoardCreation.h"
#include "opponents/PeerReceiver.h"
#include "tests/support/ByteRuns.h"

namespace {

// Size of one read in bytes; the inputs are built to it, and the throughput figure counts it for
// each iteration.
constexpr std::size_t kRead = 64 * 1024;

// Reports each write as fully taken, so the log stream stays good and the receiver's reports cost
// no real output.
struct Discard : std::streambuf {
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct QuietEffects : BattleEffects {
  void PlayWave(SoundName) override {}
  void StartGunner() override {}
  void StopGunner() override {}
  bool GunnerRunning() const override { return false; }
  void SendShot(int, int) override {}
};

// Battles one after another, each with a shot, all with seeds of their own.
std::string SeedCycles() {
  std::string out;
  // The splitter keeps at most three digits before a slash: seed 12 gives "12435/265", cut into
  // the digits "12" and the shot "435/265".
  for (int seed = 0; out.size() < kRead; ++seed) out += "disconnect" + std::to_string(seed % 1000) + "435/265";
  // The loop overshoots kRead, so the last message may be cut off midway.
  out.resize(kRead);
  return out;
}

enum class Setup { HostOwnTurn, HostPeersTurn, HostOneCellLeft, Joiner };

// All ship cells of the own board hit but the last one scanned, so every end-of-battle test reads
// the whole board.
void LeaveOneCell(GameState& s) {
  Tmap& board = *s.OwnMap;
  // One-cell ships and rows 9 and 10 of column 10 keep their codes.
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r)
      if (int& code = board.Cells[c][r]; code >= 1 && !(c == 10 && r >= 9) && board.Ships[code].Size > 1) {
        // The hit must be counted before the cell is overwritten, since code is the index into
        // Ships and kCellHit is negative.
        board.Ships[code].Hits += 1;
        code = kCellHit;
      }
}

void BM_Receive(benchmark::State& state, Setup setup, const std::string& read) {
  Discard discard;
  std::ostream log(&discard);
  for (auto _ : state) {
    // Receiving changes the state, so each iteration builds a fresh one, untimed.
    state.PauseTiming();
    GameState s;
    QuietEffects fx;
    PeerTextReports reports(log);
    PlatformPeerReport report(reports);
    s.NetGame = true;
    s.InMenu = true;
    // A joiner starts no battle here; its seeds can only come from the read.
    if (setup != Setup::Joiner) {
      s.SeedA = 523;
      s.SeedB = 524;
      StartBattle(s);
      s.WaitTurn = setup != Setup::HostOwnTurn;
      if (setup == Setup::HostOneCellLeft) LeaveOneCell(s);
    }
    PeerReceiver receiver(s, fx, report,
                          setup == Setup::Joiner ? PeerReceiver::Role::Joiner : PeerReceiver::Role::Host);
    state.ResumeTiming();
    receiver.Receive(read);
    benchmark::DoNotOptimize(s.WaitTurn);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kRead));
}

BENCHMARK_CAPTURE(BM_Receive, stars, Setup::HostOwnTurn, Repeat("*", kRead))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Receive, random_bytes, Setup::HostOwnTurn, RandomBytes(kRead, 7))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Receive, one_letter, Setup::HostOwnTurn, Repeat("a", kRead))->Unit(benchmark::kMicrosecond);
// Each digit ends the bad text before it, and each letter ends the digit run, so every message is
// one byte long.
BENCHMARK_CAPTURE(BM_Receive, failure_per_byte, Setup::HostOwnTurn, Repeat("a1", kRead))->Unit(benchmark::kMicrosecond);
// With neither a slash nor an end to the run, the splitter returns no message and the digits stay
// pending.
BENCHMARK_CAPTURE(BM_Receive, digits, Setup::HostOwnTurn, Repeat("9", kRead))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Receive, shots_out_of_turn, Setup::HostOwnTurn, Repeat("435/265", kRead))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Receive, shots_off_board_one_cell_left, Setup::HostOneCellLeft, Repeat("999/999", kRead))
    ->Unit(benchmark::kMicrosecond);
// Repeats run together as "1/11/11/1", which splits into "1/11", a bad "/", "11/11", "/" and so
// on.
BENCHMARK_CAPTURE(BM_Receive, shots_short_off_board, Setup::HostOneCellLeft, Repeat("1/1", kRead))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Receive, seeds_to_a_joiner, Setup::Joiner, Repeat("1x", kRead))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Receive, battles_to_a_joiner, Setup::Joiner, SeedCycles())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Receive, turns_to_a_joiner_waiting, Setup::Joiner, "5disconnect" + Repeat("*", kRead))
    ->Unit(benchmark::kMicrosecond);
// After the first "x" the text splits into "*xx" again and again, each a turn message.
BENCHMARK_CAPTURE(BM_Receive, bad_seeds_to_a_joiner_waiting, Setup::Joiner, "5disconnect" + Repeat("x*x", kRead))
    ->Unit(benchmark::kMicrosecond);
// The "*" ends the digit run, so "5" is a message of its own.
BENCHMARK_CAPTURE(BM_Receive, turns_and_leaves_to_a_joiner, Setup::Joiner,
                  std::string("5").append(Repeat("*strelaidisconnect", kRead)))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
