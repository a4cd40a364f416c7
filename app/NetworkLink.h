#pragma once
// The link between two copies of the game: the sockets' event handlers, the four messages and
// leaving a battle. The host talks only to its first connection (the window lets it have no
// other); the joiner to its one socket. Connected follows that connection, and when it goes the
// battle ends as the peer's "disconnect" would end it.

#include <string>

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

  // Socket events.
  void ServerSocket1ClientConnect();
  void ServerSocket1ClientDisconnect();
  // The window lets the host have one connection at a time: the one that reads is its peer.
  void ServerSocket1ClientRead(TCustomWinSocket& connection);
  void ClientSocket1Connect();
  void ClientSocket1Disconnect();
  void ClientSocket1Read();

  // The client's connection while a joiner is in a battle, else the host's first connection.
  void SendToPeer(const std::string& text);
  void AbortBattle() override;

 private:
  GameState& s_;
  TServerSocket& server_;
  TClientSocket& client_;
  PlatformPeerReport report_;
  PeerReceiver fromClient_;
  PeerReceiver fromHost_;
};
