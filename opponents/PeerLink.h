#pragma once
// The other copy of the game, as the pointer and the battle speak to it: in the protocol's words,
// never in sockets. Sending when no peer is connected sends nothing.

#include <string>

class PeerLink {
 public:
  // Starts hosting on port 101; a port that cannot be opened is reported by the platform.
  virtual void Host() = 0;
  // Starts joining the host at address (a name, or a dotted IPv4 or IPv6 address).
  virtual void Join(const std::string& address) = 0;
  // Hosting: listening from Host on, with or without a joiner. Joining: from Join until the
  // connection fails or closes.
  virtual bool Hosting() const = 0;
  virtual bool Joining() const = 0;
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
