#include "platform/net/SocketConnection.h"

namespace {

// Sent bytes are dropped from the front of the queue once this many have piled up.
constexpr std::size_t kCompactAfter = 64 * 1024;

}  // namespace

void SocketConnection::Adopt(SocketFd connected) {
  fd = std::move(connected);
  // A miss's shot and the turn that follows it are two writes: the second must not wait a round
  // trip for the first one's acknowledgement; and a link gone silent must end the battle.
  if (fd.Valid()) {
    TuneConnection(fd.Get());
  }
  out.clear();
  outPos = 0;
  readArmed = true;
}

int SocketConnection::Flush() {
  int error = 0;
  while (outPos < out.size()) {
    const std::ptrdiff_t sent = SendSome(fd.Get(), out.data() + outPos, out.size() - outPos, error);
    if (sent >= 0) {
      outPos += static_cast<std::size_t>(sent);
      continue;
    }
    if (Interrupted(error)) {
      continue;
    }
    if (WouldBlock(error)) {
      error = 0;
    }
    break;
  }
  if (outPos == out.size()) {
    out.clear();
    outPos = 0;
  } else if (outPos >= kCompactAfter && outPos * 2 >= out.size()) {
    out.erase(0, outPos);
    outPos = 0;
  }
  return error;
}

ConnectionEvent SocketConnection::Interpret(const SocketPoll& polled) {
  using Kind = ConnectionEvent::Kind;
  if (polled.invalid) {
    return {Kind::Failed, kSocketBadHandle};
  }
  if (polled.failed) {
    if (const int error = fd.PendingError(); error != 0) {
      return {Kind::Failed, error};
    }
  }
  if (polled.writable) {
    if (const int error = Flush(); error != 0) {
      return {Kind::Failed, error};
    }
  }
  if ((!polled.readable && !polled.hungUp) || !readArmed) {
    return {};
  }
  return PeekRead();
}

bool SocketConnection::PeerLeft() const { return PeerHasLeft(fd.Get()); }

ConnectionEvent SocketConnection::PeekRead() {
  using Kind = ConnectionEvent::Kind;
  char probe = 0;
  int error = 0;
  const std::ptrdiff_t peeked = ReceiveSome(fd.Get(), &probe, 1, true, error);
  if (peeked > 0) {
    return {Kind::Readable, 0};
  }
  if (peeked == 0) {
    return {Kind::PeerClosed, 0};
  }
  if (Interrupted(error) || WouldBlock(error)) {
    return {};
  }
  return {Kind::Failed, error};
}
