#include "app/NetworkLink.h"

NetworkLink::NetworkLink(GameState& s, TServerSocket& server, TClientSocket& client, TApplication& app,
                         BattleEffects& fx)
    : s_(s),
      server_(server),
      client_(client),
      report_(app.PeerText()),
      fromClient_(s, fx, report_, PeerReceiver::Role::Host),
      fromHost_(s, fx, report_, PeerReceiver::Role::Joiner) {}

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
  s_.NetGame = true;
  fromHost_.Clear();
}

void NetworkLink::ClientSocket1Disconnect() {
  // Back to where the joiner was before it joined: the next new game is against the computer.
  s_.Connected = false;
  s_.NetGame = false;
  fromHost_.Clear();
  ReturnToMenu(s_);
}

void NetworkLink::ServerSocket1ClientRead(TCustomWinSocket& connection) {
  fromClient_.Receive(connection.ReceiveText());
}

void NetworkLink::ClientSocket1Read() { fromHost_.Receive(client_.Socket().ReceiveText()); }

void NetworkLink::SendToPeer(const std::string& text) {
  if (s_.ClientInGame) {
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
