/*
 * Moves bytes between one TCP connection and the program without ever waiting. SendText appends to
 * an outgoing queue and flushes what the kernel takes; the rest stays queued, PollEvents then asks
 * for POLLOUT, and Interpret flushes again when it comes. Interpret also turns poll's bits into a
 * single event. The readArmed flag, while cleared, holds back read events until ReceiveText sets
 * it again.
 */
#include "platform/Sockets.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/SocketConnection.h"
#include "platform/SocketError.h"

namespace {

// Most one ReceiveText returns, so a flooding peer cannot hold up the loop.
constexpr std::size_t kReceiveLimit = 64 * 1024;
// Sent bytes are dropped from the front of the queue once this many have piled up.
constexpr std::size_t kCompactAfter = 64 * 1024;

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

// Reading SO_ERROR also clears it, so a socket's error is handed out once.
int PendingError(int fd) {
  int error = 0;
  socklen_t length = sizeof(error);
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
    return errno;
  }
  return error;
}

}  // namespace

// Close passes an empty handle through here, so closing also discards bytes still unsent.
void TCustomWinSocket::Impl::Adopt(SocketFd connected) {
  fd = std::move(connected);
  out.clear();
  outPos = 0;
  readArmed = true;
}

// POLLOUT is asked for while bytes wait; an idle socket is nearly always writable and would wake
// poll at once.
short TCustomWinSocket::Impl::PollEvents() const {
  return static_cast<short>(POLLIN | (outPos < out.size() ? POLLOUT : 0));
}

// Returns 0 also when the kernel's buffer is full: the unsent bytes then stay queued from outPos
// on. Without MSG_NOSIGNAL, sending to a closed peer would raise SIGPIPE.
int TCustomWinSocket::Impl::Flush() {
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
    // Erasing moves the unsent tail, so it waits until at least half the queue is sent: with
    // 100,000 bytes queued and 70,000 sent, 30,000 are moved.
    out.erase(0, outPos);
    outPos = 0;
  }
  return error;
}

ConnectionEvent TCustomWinSocket::Impl::Interpret(short revents) {
  using Kind = ConnectionEvent::Kind;
  if ((revents & POLLNVAL) != 0) {
    return {Kind::Failed, EBADF};
  }
  if ((revents & POLLERR) != 0) {
    if (const int error = PendingError(fd.Get()); error != 0) {
      return {Kind::Failed, error};
    }
  }
  if ((revents & POLLOUT) != 0) {
    if (const int error = Flush(); error != 0) {
      return {Kind::Failed, error};
    }
  }
  // While disarmed, the peer's close is held back along with its data.
  if ((revents & (POLLIN | POLLHUP)) == 0 || !readArmed) {
    return {};
  }
  char probe = 0;
  // Poll marks both data and end of stream as readable; peeking tells them apart and leaves the
  // byte for ReceiveText.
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

TCustomWinSocket::TCustomWinSocket(int fd) : impl_(std::make_unique<Impl>()) { impl_->fd = SocketFd(fd); }

TCustomWinSocket::~TCustomWinSocket() = default;

void TCustomWinSocket::SendText(const std::string& text) {
  if (!Connected()) {
    return;
  }
  impl_->out += text;
  if (const int error = impl_->Flush(); error != 0) {
    // Closed before the throw, so whoever catches it finds Connected() false.
    Close();
    throw SocketCallError(error, "send");
  }
}

std::string TCustomWinSocket::ReceiveText() {
  if (!Connected()) {
    return {};
  }
  impl_->readArmed = true;
  std::string text(kReceiveLimit, '\0');
  std::size_t received = 0;
  while (received < text.size()) {
    const ssize_t got = ::recv(impl_->fd.Get(), text.data() + received, text.size() - received, MSG_DONTWAIT);
    if (got > 0) {
      received += static_cast<std::size_t>(got);
      continue;
    }
    // The zero test comes first because errno means something only after -1. The connection stays
    // open here; Interpret reports the end of stream.
    if (got == 0 || WouldBlock(errno)) {
      break;
    }
    if (errno == EINTR) {
      continue;
    }
    // Text read before the failure is handed over; the next poll reports the broken connection.
    if (received == 0) {
      // Saved first, since closing may overwrite errno.
      const int error = errno;
      Close();
      throw SocketCallError(error, "recv");
    }
    break;
  }
  text.resize(received);
  return text;
}

bool TCustomWinSocket::Connected() const { return impl_->fd.Valid(); }

void TCustomWinSocket::Close() { impl_->Adopt(SocketFd()); }
