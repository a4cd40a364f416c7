#include "app/NetworkLink.h"

#include <string>

#include "opponents/MessageTexts.h"

NetworkLink::NetworkLink(GameState& s, TServerSocket& server, TClientSocket& client, TApplication& app,
                         BattleEffects& fx)
    : s_(s),
      server_(server),
      client_(client),
      report_(app.PeerText()),
      fromJoiner_(s, fx, report_, PeerReceiver::Role::Host),
      fromHost_(s, fx, report_, PeerReceiver::Role::Joiner) {}

void NetworkLink::JoinerArrived() {
  s_.Connected = true;
  fromJoiner_.Clear();
}

void NetworkLink::JoinerLeft() {
  // The host waits as before any client came; the next one to connect plays.
  s_.Connected = false;
  fromJoiner_.Clear();
  ReturnToMenu(s_);
}

void NetworkLink::HostReached() {
  s_.Connected = true;
  s_.NetGame = true;
  fromHost_.Clear();
}

void NetworkLink::HostLost() {
  // Back to where the joiner was before it joined: the next new game is against the computer.
  s_.Connected = false;
  s_.NetGame = false;
  fromHost_.Clear();
  ReturnToMenu(s_);
}

void NetworkLink::ReadJoiner(TCustomWinSocket& connection) { fromJoiner_.Receive(connection.ReceiveText()); }

void NetworkLink::ReadHost() { fromHost_.Receive(client_.Socket().ReceiveText()); }

void NetworkLink::Host() { server_.SetActive(true); }

void NetworkLink::Join(const std::string& address) {
  client_.Host = address;
  client_.SetActive(true);
}

bool NetworkLink::Hosting() const { return server_.Active(); }

bool NetworkLink::Joining() const { return client_.Active(); }

void NetworkLink::SendShot(int x, int y) { Send(ShotText(x, y)); }

void NetworkLink::PassTurn() { Send(kTurnText); }

void NetworkLink::SendSeed(int seed) { Send(SeedText(seed)); }

void NetworkLink::AbortBattle() {
  Send(kLeaveText);
  ReturnToMenu(s_);
}

void NetworkLink::Send(std::string_view text) {
  // A copy never hosts and joins at once: the menu offers either only while neither socket is active.
  if (client_.Active()) {
    client_.Socket().SendText(std::string(text));
  } else if (server_.ActiveConnections() > 0) {
    server_.Connections(0)->SendText(std::string(text));
  }
}
