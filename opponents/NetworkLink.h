#pragma once
// The link between two copies of the game: the sockets' event handlers, the four messages and
// leaving a battle. The host talks only to its first connection (the window lets it have no
// other); the joiner to its one socket. Connected follows that connection, and when it goes the
// battle ends as the peer's "disconnect" would end it.

#include <string>

#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "opponents/PeerReceiver.h"
#include "opponents/PlatformPeerReport.h"
#include "platform/Application.h"
#include "platform/TClientSocket.h"
#include "platform/TServerSocket.h"

inline const std::string kLeaveMessage{kLeaveText};
inline const std::string kTurnMessage{kTurnText};

class NetworkLink {
 public:
  NetworkLink(GameState& s, TServerSocket& server, TClientSocket& client, TApplication& app, BattleEffects& fx);

  // Socket events.
  void ServerSocket1ClientConnect();
  void ServerSocket1ClientDisconnect();
  void ServerSocket1ClientRead();
  void ClientSocket1Connect();
  void ClientSocket1Disconnect();
  void ClientSocket1Read();

  // Sends on this copy's connection: the client's while a joiner is in a battle, else the host's
  // first connection. Nothing when there is none.
  void SendToPeer(const std::string& text);
  // Tells every connected peer "disconnect" and returns to the menu.
  void AbortBattle();

 private:
  GameState& s_;
  TServerSocket& server_;
  TClientSocket& client_;
  PlatformPeerReport report_;
  PeerReceiver fromClient_;
  PeerReceiver fromHost_;
};
