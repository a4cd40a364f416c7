#pragma once
// The link between two copies of the game: the sockets' events in the two roles, the messages sent
// and leaving a battle. The host talks only to its first connection (the window lets it have no
// other); the joiner to its one socket. Connected follows that connection, and when it goes the
// battle ends as the peer's "disconnect" would end it.

#include <string>
#include <string_view>

#include "app/PlatformPeerReport.h"
#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "opponents/PeerLink.h"
#include "opponents/PeerReceiver.h"
#include "platform/loop/Application.h"
#include "platform/net/TClientSocket.h"
#include "platform/net/TServerSocket.h"

class NetworkLink final : public PeerLink {
 public:
  NetworkLink(GameState& s, TServerSocket& server, TClientSocket& client, TApplication& app, BattleEffects& fx);

  // Hosting: a joiner came, left, or sent text. The window lets the host have one connection at a
  // time: the one that reads is its peer.
  void JoinerArrived();
  void JoinerLeft();
  void ReadJoiner(TCustomWinSocket& connection);
  // Joining: the host was reached, was lost, or sent text.
  void HostReached();
  void HostLost();
  void ReadHost();

  void Host() override;
  void Join(const std::string& address) override;
  bool Hosting() const override;
  bool Joining() const override;
  void SendShot(int x, int y) override;
  void PassTurn() override;
  void SendSeed(int seed) override;
  void AbortBattle() override;

 private:
  // Sends on the peer's connection: the joiner's socket while it joins, else the host's first
  // connection; nothing when there is none.
  void Send(std::string_view text);

  GameState& s_;
  TServerSocket& server_;
  TClientSocket& client_;
  PlatformPeerReport report_;
  PeerReceiver fromJoiner_;
  PeerReceiver fromHost_;
};
