#pragma once
// What the pointer handlers ask of the link to the other copy, without its sockets: a message for
// the peer, and leaving the battle.

#include <string>

#include "opponents/MessageSplitter.h"

inline const std::string kLeaveMessage{kLeaveText};
inline const std::string kTurnMessage{kTurnText};

class PeerLink {
 public:
  // Sends on this copy's connection to the peer; nothing when there is none.
  virtual void SendToPeer(const std::string& text) = 0;
  // Tells every connected peer "disconnect" and returns to the menu.
  virtual void AbortBattle() = 0;

 protected:
  ~PeerLink() = default;
};
