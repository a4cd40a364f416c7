// Fuzzes the receiving side as the game runs it: the peer's bytes go, in reads of up to 64 KiB,
// to the same PeerReceiver the network link feeds, reporting through the platform's own report
// for a peer's text (headless: its box is taken and closed at once, and counted). After every read
// the game must hold together: no half-set state, shots landed only in the peer's turn, legal
// boards, little text kept waiting, and a log of a few lines.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "app/PlatformPeerReport.h"
#include "battle/BoardCreation.h"
#include "opponents/PeerReceiver.h"

namespace {

constexpr std::size_t kMostRead = 64 * 1024;

void Require(bool holds) {
  if (!holds) std::abort();
}

// Counts what the report writes, so a flood's log can be held to a few lines.
struct CountingLog : std::streambuf {
  std::size_t lines = 0;
  int overflow(int c) override {
    lines += c == '\n';
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i) lines += s[i] == '\n';
    return n;
  }
};

// A shot of the peer's makes a sound only on a fresh cell; it must be the peer's turn then.
struct CheckingEffects : BattleEffects {
  const GameState* s = nullptr;
  void PlayWave(SoundName) override { Require(s->RemoteShot && s->WaitTurn && !s->InMenu && !s->BattleOver()); }
  void StartGunner() override {}
  void StopGunner() override {}
  bool GunnerRunning() const override { return false; }
  void SendShot(int, int) override { std::abort(); }  // a peer's shot is never sent back
};

// Picks read lengths from 1 byte to 64 KiB, short ones most often, and the player's moves.
struct Dice {
  std::uint32_t state;
  std::uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  std::size_t ReadLength() { return 1 + Next() % (std::size_t{1} << (Next() % 17)); }
};

void RequireLegalBoard(const Tmap& board) {
  for (int c = 0; c < Tmap::kGrid; ++c)
    for (int r = 0; r < Tmap::kGrid; ++r) {
      const int code = board.Cells[c][r];
      Require(code >= kCellShot && code <= Tmap::kFleet);
      if (code >= 1) Require(board.Ships[code].Occupies(c, r));
    }
  for (int k = 1; k <= Tmap::kFleet; ++k) {
    const Tship& ship = board.Ships[k];
    int hits = 0;
    ForEachBoxCell(ship, [&](int c, int r, bool own) {
      if (own) {
        Require(board.Cells[c][r] == k || board.Cells[c][r] == kCellHit);
        hits += board.Cells[c][r] == kCellHit;
      }
    });
    Require(ship.Hits == hits && hits <= ship.Size);
  }
}

// The joiner's own board is the host's board from SeedA, ship for ship.
void RequireBoardFromSeed(const Tmap& board, int seed) {
  RandomSource random;
  random.GeneratorSeed = static_cast<std::uint32_t>(seed);
  int attempts = 0;
  const Tmap fresh = PlaceFleet(random, attempts);
  for (int k = 1; k <= Tmap::kFleet; ++k) {
    const Tship& a = board.Ships[k];
    const Tship& b = fresh.Ships[k];
    Require(a.Size == b.Size && a.Orientation == b.Orientation && a.Column == b.Column && a.Row == b.Row);
  }
}

void RequireWhole(const GameState& s, bool joiner) {
  Require(!s.RemoteShot && s.MapsBuilt == 0);
  Require(s.BattleState == BattleStage::Started || s.BattleState == BattleStage::UnderWay || s.BattleOver());
  Require(s.InMenu || (s.OwnMap && s.EnemyMap));
  Require(!s.WaitTurn || (!s.InMenu && !s.BattleOver()));
  Require(!s.ClientInGame || (joiner && s.ClientInGame && !s.InMenu && s.SeedA == s.SeedB + 1));
  if (s.OwnMap) RequireLegalBoard(*s.OwnMap);
  if (s.EnemyMap) RequireLegalBoard(*s.EnemyMap);
}

}  // namespace

// Byte 0: the copy (the joiner waiting for a seed, the joiner in a battle, the host in a battle
// in the peer's turn or its own, the host back in the menu). Byte 1: the dice for the reads and
// the player's moves. Byte 2: the seed of the battle, as the host draws it. The rest: the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int copy = data[0] % 5;
  Dice dice{0x9E3779B9u ^ (data[1] * 0x01000193u)};
  const int seed = data[2] * 3;
  const std::string_view stream(reinterpret_cast<const char*>(data + 3), size - 3);
  const bool joiner = copy <= 1;

  GameState s;
  CheckingEffects fx;
  fx.s = &s;
  CountingLog counted;
  std::ostream log(&counted);
  PeerTextReports reports(log);
  PlatformPeerReport report(reports);
  PeerReceiver receiver(s, fx, report, joiner ? PeerReceiver::Role::Joiner : PeerReceiver::Role::Host);
  PeerTextReports::Clock::time_point now{};
  reports.Tick(now);

  s.NetGame = true;
  s.Connected = true;
  s.InMenu = true;
  if (copy == 1) {
    receiver.Receive(std::to_string(seed));
    Require(!s.InMenu && s.ClientInGame && s.SeedB == seed && s.WaitTurn);
  } else if (copy >= 2) {
    s.SeedA = seed;
    s.SeedB = seed + 1;
    StartBattle(s);
    s.WaitTurn = copy == 2;
    s.InMenu = copy == 4;
  }

  std::optional<int> checkedSeed;
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t length = std::min({dice.ReadLength(), kMostRead, stream.size() - at});
    const bool peerCouldFire = s.WaitTurn;
    const std::optional<Tmap> own = joiner ? std::nullopt : s.OwnMap;
    const std::size_t linesBefore = counted.lines;
    receiver.Receive(stream.substr(at, length));
    at += length;

    RequireWhole(s, joiner);
    Require(receiver.PendingSize() <= MessageSplitter::kMostPending);
    // The host's own turn cannot be handed to the peer by anything the peer sends.
    if (!joiner && !peerCouldFire) Require(s.OwnMap == own && !s.WaitTurn);
    // Ships never move in a battle, so one look per seed is enough.
    if (joiner && s.ClientInGame && checkedSeed != s.SeedA) {
      RequireBoardFromSeed(*s.OwnMap, s.SeedA);
      checkedSeed = s.SeedA;
    }
    // A failure asks for the one box with the conversion error; the log stays a few lines a second.
    if (std::optional<std::string> box = reports.TakeBox()) {
      Require(box->front() == '\'' && box->ends_with("' is not a valid integer value"));
      reports.BoxClosed();
    }
    Require(counted.lines - linesBefore <= PeerTextReports::kLinesPerSecond + 2);
    now += PeerTextReports::kBoxPause;
    reports.Tick(now);

    // The player's side between reads: after its own miss the peer has the turn, and now and
    // then it leaves the battle, as the network link's AbortBattle does.
    const std::uint32_t move = dice.Next() % 8;
    if (move == 0 && !s.InMenu && !s.BattleOver() && !s.WaitTurn) s.WaitTurn = true;
    if (move == 1 && !s.InMenu) {
      s.WaitTurn = false;
      s.InMenu = true;
      s.ClientInGame = false;
    }
  }
  return 0;
}
