#include "opponents/PeerMessages.h"

#include <string>

#include "battle/BoardCreation.h"
#include "battle/Firing.h"
#include "platform/PlatformError.h"

namespace {

// The right board's cell origin less the left board's: the same cell on the receiver's own board.
constexpr int kBoardShift = kEnemyBoardOrigin.x - kOwnBoardOrigin.x;

void StartJoinedBattle(GameState& s, const std::string& seed) {
  s.ClientInGame = 1;
  const int n = StrToInt(seed);
  s.SeedB = n;
  s.SeedA = n + 1;
  s.WaitTurn = true;
  StartBattle(s);
}

void ApplyShot(GameState& s, const std::string& text, BattleEffects& fx) {
  const auto slash = text.find('/');
  const int x = StrToInt(text.substr(0, slash));
  const int y = StrToInt(slash == std::string::npos ? std::string() : text.substr(slash + 1));
  // A shot for a battle that is over on this side, or that never began here, has no board to land on.
  if (s.InMenu || !s.OwnMap || !s.EnemyMap) return;
  s.RemoteShot = 1;
  FireAt(s, *s.OwnMap, x - kBoardShift, y, kOwnBoardOrigin.x, kOwnBoardOrigin.y, fx);
}

}  // namespace

void HandlePeerMessage(GameState& s, const PeerMessage& message, bool awaitingSeed, BattleEffects& fx) {
  using Kind = PeerMessage::Kind;
  if (awaitingSeed) {
    // Only a seed starts a battle; what the peer sent for the battle before is stale.
    if (message.kind == Kind::Digits) StartJoinedBattle(s, message.text);
    if (message.kind == Kind::Bad) ApplyShot(s, message.text, fx);
    return;
  }
  switch (message.kind) {
    case Kind::Leave:
      ReturnToMenu(s);
      return;
    case Kind::Turn:
      if (!s.InMenu) s.WaitTurn = false;
      return;
    case Kind::Digits:
    case Kind::Shot:
    case Kind::Bad:
      ApplyShot(s, message.text, fx);
      return;
  }
}
