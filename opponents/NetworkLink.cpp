#include "opponents/NetworkLink.h"

#include "opponents/PeerMessages.h"

NetworkLink::NetworkLink(GameState& s, TServerSocket& server, TClientSocket& client, TApplication& app,
                         BattleEffects& fx)
    : s_(s), server_(server), client_(client), app_(app), fx_(fx) {}

void NetworkLink::ServerSocket1ClientConnect() {
  s_.Connected = true;
  fromClient_.Clear();
}

void NetworkLink::ServerSocket1ClientDisconnect() {
  // The host waits as before any client came; the next one to connect plays.
  s_.Connected = false;
  fromClient_.Clear();
  ReturnToMenu(s_);
}

void NetworkLink::ClientSocket1Connect() {
  s_.Connected = true;
  s_.NetGame = 1;
  fromHost_.Clear();
}

void NetworkLink::ClientSocket1Disconnect() {
  // Back to where the joiner was before it joined: the next new game is against the computer.
  s_.Connected = false;
  s_.NetGame = 0;
  fromHost_.Clear();
  ReturnToMenu(s_);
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
    app_.Guard([&] { HandlePeerMessage(s_, *message, awaitingSeed, fx_); });
  }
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
  ReturnToMenu(s_);
}
