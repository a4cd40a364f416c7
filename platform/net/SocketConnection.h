#pragma once
// One connection's descriptor, its queue of bytes still to send, and what a poll result on it
// means: the part of a connection that both socket components poll.

#include <cstddef>
#include <string>

#include "platform/net/ConnectionEvent.h"
#include "platform/net/SocketFd.h"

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
  // What to poll it for: writing too while bytes wait to be sent.
  SocketPoll PollFor() const { return {.socket = fd.Get(), .wantWrite = outPos < out.size()}; }
  // Sends queued bytes until done or the system is full; the error of a failed send, else 0.
  int Flush();
  // Acts on a poll's result: sends queued bytes when writable, then raises the handler that
  // waiting text, a close or an error calls for (see Dispatch). The read event is then disarmed
  // until ReceiveText.
  template <typename Read, typename Closed>
  bool Serve(const SocketPoll& polled, Read&& read, Closed&& closed) {
    const ConnectionEvent event = Interpret(polled);
    if (event.kind == ConnectionEvent::Kind::Readable) {
      readArmed = false;
    }
    return Dispatch(event, read, closed);
  }
  // Whether the peer has closed, half-closed or reset its end, though text may still wait before it.
  bool PeerLeft() const;

 private:
  // Tells data from a close or an error, once queued bytes are sent.
  ConnectionEvent Interpret(const SocketPoll& polled);
  // Whether text, the peer's close or an error waits to be read, without reading it.
  ConnectionEvent PeekRead();
};
