#pragma once
// Leaving a battle, which the pointer handlers ask of the link to the other copy without seeing its
// sockets; the link's other messages go through BattleEffects::SendToPeer.

#include <string>

#include "opponents/MessageSplitter.h"

inline const std::string kLeaveMessage{kLeaveText};
inline const std::string kTurnMessage{kTurnText};

class PeerLink {
 public:
  // Tells every connected peer "disconnect" and returns to the menu.
  virtual void AbortBattle() = 0;

 protected:
  ~PeerLink() = default;
};
