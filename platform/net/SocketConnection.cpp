#include "platform/net/SocketConnection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/net/SocketError.h"

namespace {

// Sent bytes are dropped from the front of the queue once this many have piled up.
constexpr std::size_t kCompactAfter = 64 * 1024;

// A link that goes silent (no close, no reset) must end the battle within half a minute. While
// nothing is under way, the kernel probes after kKeepIdle seconds of quiet and every kKeepInterval
// seconds after; probes and sent bytes alike give up once kUnanswered milliseconds pass without an
// answer, with "Asynchronous socket error 110". A peer that is only idle answers every probe from
// its kernel, so a player may think as long as they like. Worst case, a shot sent just before the
// probes give up: 13 s of probing, then 12 s of unanswered sending.
constexpr int kKeepIdle = 5;
constexpr int kKeepInterval = 2;
constexpr int kUnanswered = 12'000;

void SetOption(int fd, int level, int name, int value) {
  static_cast<void>(setsockopt(fd, level, name, &value, sizeof(value)));
}

}  // namespace

void SocketConnection::Adopt(SocketFd connected) {
  fd = std::move(connected);
  // A miss's shot and the turn that follows it are two writes: the second must not wait a round
  // trip for the first one's acknowledgement. The options change only timing, never the bytes, so a
  // socket that refuses one is used as it is.
  if (fd.Valid()) {
    SetOption(fd.Get(), IPPROTO_TCP, TCP_NODELAY, 1);
    SetOption(fd.Get(), SOL_SOCKET, SO_KEEPALIVE, 1);
    SetOption(fd.Get(), IPPROTO_TCP, TCP_KEEPIDLE, kKeepIdle);
    SetOption(fd.Get(), IPPROTO_TCP, TCP_KEEPINTVL, kKeepInterval);
    SetOption(fd.Get(), IPPROTO_TCP, TCP_USER_TIMEOUT, kUnanswered);
  }
  out.clear();
  outPos = 0;
  readArmed = true;
}

short SocketConnection::PollEvents() const { return static_cast<short>(POLLIN | (outPos < out.size() ? POLLOUT : 0)); }

int SocketConnection::Flush() {
  int error = 0;
  while (outPos < out.size()) {
    const ssize_t sent = ::send(fd.Get(), out.data() + outPos, out.size() - outPos, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) {
      outPos += static_cast<std::size_t>(sent);
      continue;
    }
    if (errno == EINTR) {
      continue;
    }
    if (!WouldBlock(errno)) {
      error = errno;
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

ConnectionEvent SocketConnection::Interpret(short revents) {
  using Kind = ConnectionEvent::Kind;
  if ((revents & POLLNVAL) != 0) {
    return {Kind::Failed, EBADF};
  }
  if ((revents & POLLERR) != 0) {
    if (const int error = fd.PendingError(); error != 0) {
      return {Kind::Failed, error};
    }
  }
  if ((revents & POLLOUT) != 0) {
    if (const int error = Flush(); error != 0) {
      return {Kind::Failed, error};
    }
  }
  if ((revents & (POLLIN | POLLHUP)) == 0 || !readArmed) {
    return {};
  }
  return PeekRead();
}

bool SocketConnection::PeerLeft() const {
  pollfd watched{fd.Get(), POLLRDHUP, 0};
  return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

ConnectionEvent SocketConnection::PeekRead() {
  using Kind = ConnectionEvent::Kind;
  char probe = 0;
  const ssize_t peeked = ::recv(fd.Get(), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
  if (peeked > 0) {
    return {Kind::Readable, 0};
  }
  if (peeked == 0) {
    return {Kind::PeerClosed, 0};
  }
  if (errno == EINTR || WouldBlock(errno)) {
    return {};
  }
  return {Kind::Failed, errno};
}
