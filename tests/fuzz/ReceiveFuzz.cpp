// Fuzzes the receiving side: whatever bytes a peer sends, in whatever reads, the game neither
// crashes nor hangs, and its boards keep only legal codes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "battle/BoardCreation.h"
#include "opponents/MessageSplitter.h"
#include "opponents/PeerMessages.h"
#include "platform/PlatformError.h"

namespace {

struct QuietEffects : BattleEffects {
  void PlayWave(const std::string&) override {}
  void StopGunner() override {}
  void SendToPeer(const std::string&) override { std::abort(); }  // a peer's shot is never sent back
};

void ExpectLegal(const GameState& s) {
  if (s.RemoteShot != 0) std::abort();
  for (const auto* board : {&s.OwnMap, &s.EnemyMap}) {
    if (!*board) continue;
    for (const auto& column : (*board)->Cells)
      for (int code : column)
        if (code < kCellShot || code > 10) std::abort();
  }
}

}  // namespace

// First byte: role (joiner waiting for a seed, joiner in battle, host in battle, host in menu).
// Second byte: the size of each read; the rest is the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int role = data[0] % 4;
  const std::size_t chunk = data[1] % 16 + 1;
  const std::string stream(reinterpret_cast<const char*>(data + 2), size - 2);

  GameState s;
  QuietEffects fx;
  s.NetGame = 1;
  s.InMenu = true;
  const bool joiner = role <= 1;
  if (role != 0 && role != 3) {
    s.SeedA = 5;
    s.SeedB = 6;
    StartBattle(s);
    s.ClientInGame = joiner ? 1 : 0;
  }
  MessageSplitter in;
  for (std::size_t at = 0; at < stream.size(); at += chunk) {
    in.Append(std::string_view(stream).substr(at, chunk));
    for (;;) {
      const bool awaitingSeed = joiner && s.ClientInGame == 0;
      const auto message = in.Next(awaitingSeed);
      if (!message) break;
      try {
        HandlePeerMessage(s, *message, awaitingSeed, fx);
      } catch (const PlatformError&) {
        // The conversion error: reported by the game, which goes on.
      }
      ExpectLegal(s);
    }
    if (in.Pending().size() > 16) std::abort();
  }
  return 0;
}
