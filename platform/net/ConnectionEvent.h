#pragma once
// What a poll result on an open connection calls for, and the one switch from it to the socket
// components' handlers. It makes no system call: every system's sockets share it.

#include "platform/net/SocketError.h"

struct ConnectionEvent {
  enum class Kind { Quiet, Readable, PeerClosed, Failed };
  Kind kind = Kind::Quiet;
  int error = 0;  // the system's error number when Failed
};

// Raises the handler the event calls for: read when text waits, closed when the peer closed the
// connection or it failed (closed may destroy the connection); after a failure's closed, throws
// "Asynchronous socket error N". Each handler returns whether the pass that raised it may go on;
// so does Dispatch, true when it raised none.
template <typename Read, typename Closed>
bool Dispatch(const ConnectionEvent& event, Read&& read, Closed&& closed) {
  switch (event.kind) {
    case ConnectionEvent::Kind::Quiet:
      return true;
    case ConnectionEvent::Kind::Readable:
      return read();
    case ConnectionEvent::Kind::PeerClosed:
      return closed();
    case ConnectionEvent::Kind::Failed:
      closed();
      throw SocketEventError(event.error);
  }
  return true;
}
