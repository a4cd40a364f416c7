#include "opponents/NetworkLink.h"

#include "battle/BoardCreation.h"
#include "battle/Firing.h"
#include "platform/PlatformError.h"

namespace {
// The right board's cell origin less the left board's: the same cell on the receiver's own board.
constexpr int kBoardShift = kEnemyBoardOrigin.x - kOwnBoardOrigin.x;
}  // namespace

NetworkLink::NetworkLink(GameState& s, TServerSocket& server, TClientSocket& client, TApplication& app,
                         BattleEffects& fx)
    : s_(s), server_(server), client_(client), app_(app), fx_(fx) {}

void NetworkLink::ServerSocket1ClientConnect() {
  s_.Connected = true;
  fromClient_.Clear();
}

void NetworkLink::ServerSocket1ClientDisconnect() { fromClient_.Clear(); }

void NetworkLink::ClientSocket1Connect() {
  s_.Connected = true;
  fromHost_.Clear();
}

void NetworkLink::ServerSocket1ClientRead() {
  TCustomWinSocket* first = server_.ActiveConnections() > 0 ? server_.Connections(0) : nullptr;
  if (first == nullptr) return;
  Receive(fromClient_, first->ReceiveText(), false);
}

void NetworkLink::ClientSocket1Read() { Receive(fromHost_, client_.Socket().ReceiveText(), true); }

void NetworkLink::Receive(MessageSplitter& in, const std::string& text, bool joiner) {
  in.Append(text);
  // Each message is an event of its own: one that fails is reported and the rest still arrive.
  for (;;) {
    const bool awaitingSeed = joiner && s_.ClientInGame == 0;
    const auto message = in.Next(awaitingSeed);
    if (!message) return;
    app_.Guard([&] { Handle(*message, awaitingSeed); });
  }
}

void NetworkLink::Handle(const PeerMessage& message, bool awaitingSeed) {
  using Kind = PeerMessage::Kind;
  if (awaitingSeed) {
    // Only a seed starts a battle; what the peer sent for the battle before is stale.
    if (message.kind == Kind::Digits) StartJoinedBattle(message.text);
    if (message.kind == Kind::Bad) ApplyShot(message.text);
    return;
  }
  switch (message.kind) {
    case Kind::Leave:
      s_.WaitTurn = false;
      s_.InMenu = true;
      s_.ClientInGame = 0;
      return;
    case Kind::Turn:
      if (!s_.InMenu) s_.WaitTurn = false;
      return;
    case Kind::Digits:
    case Kind::Shot:
    case Kind::Bad:
      ApplyShot(message.text);
      return;
  }
}

void NetworkLink::StartJoinedBattle(const std::string& seed) {
  s_.ClientInGame = 1;
  const int n = StrToInt(seed);
  s_.SeedB = n;
  s_.SeedA = n + 1;
  s_.WaitTurn = true;
  StartBattle(s_);
}

void NetworkLink::ApplyShot(const std::string& text) {
  const auto slash = text.find('/');
  const int x = StrToInt(text.substr(0, slash));
  const int y = StrToInt(slash == std::string::npos ? std::string() : text.substr(slash + 1));
  // A shot for a battle that is over on this side, or that never began here, has no board to land on.
  if (s_.InMenu || !s_.OwnMap || !s_.EnemyMap) return;
  s_.RemoteShot = 1;
  FireAt(s_, *s_.OwnMap, x - kBoardShift, y, kOwnBoardOrigin.x, kOwnBoardOrigin.y, fx_);
}

void NetworkLink::SendToPeer(const std::string& text) {
  if (s_.ClientInGame == 1) {
    if (client_.Active()) client_.Socket().SendText(text);
    return;
  }
  if (server_.ActiveConnections() > 0) server_.Connections(0)->SendText(text);
}

void NetworkLink::AbortBattle() {
  if (server_.Active() && server_.ActiveConnections() > 0) server_.Connections(0)->SendText(kLeaveMessage);
  if (client_.Active()) client_.Socket().SendText(kLeaveMessage);
  s_.WaitTurn = false;
  s_.InMenu = true;
  s_.ClientInGame = 0;
}
