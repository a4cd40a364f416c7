#pragma once
// One connection's descriptor, its queue of bytes still to send, and what a poll result on it
// means: the part of a connection that both socket components poll.

#include <cstddef>
#include <string>

#include "platform/net/SocketFd.h"

// What a poll result on an open connection calls for.
struct ConnectionEvent {
  enum class Kind { Quiet, Readable, PeerClosed, Failed };
  Kind kind = Kind::Quiet;
  int error = 0;  // the system's error number when Failed
};

struct SocketConnection {
  SocketFd fd;
  // Bytes accepted by SendText that the kernel has not taken yet, from outPos on.
  std::string out;
  std::size_t outPos = 0;
  // A read event is raised once, then again only after ReceiveText, so a handler that leaves
  // the text waiting is not called on every pass.
  bool readArmed = true;

  // Takes over a freshly connected descriptor (none: closed).
  void Adopt(SocketFd connected);
  // poll(2) flags to watch for.
  short PollEvents() const;
  // Sends queued bytes until done or the kernel is full; the errno of a failed send, else 0.
  int Flush();
  // Reads revents after poll: sends queued bytes when writable, tells data from a close or an error.
  ConnectionEvent Interpret(short revents);
  // Whether the peer has closed, half-closed or reset its end, though text may still wait before it.
  bool PeerLeft() const;

 private:
  // Whether text, the peer's close or an error waits to be read, without reading it.
  ConnectionEvent PeekRead();
};
