#pragma once
// The other copy of the game, as the pointer and the battle speak to it: in the protocol's words,
// never in sockets. Sending when no peer is connected sends nothing.

class PeerLink {
 public:
  // The local player's shot at (x, y), in this copy's screen pixels, before it is resolved.
  virtual void SendShot(int x, int y) = 0;
  // The local player missed: the peer fires next.
  virtual void PassTurn() = 0;
  // The host starts a battle from seed.
  virtual void SendSeed(int seed) = 0;
  // Tells the peer "disconnect" and returns to the menu.
  virtual void AbortBattle() = 0;

 protected:
  ~PeerLink() = default;
};
