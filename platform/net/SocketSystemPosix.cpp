/*
 * Carries out the socket calls on POSIX descriptors, which Fd narrows from SocketHandle back to
 * int. Failures are errno values, copied right after the failing call because a later one may
 * overwrite errno. Sockets are made non-blocking and close-on-exec by the very call that creates
 * them, and polls use a zero timeout, which leaves ResolveHost as the call that may wait. A client
 * goes from OpenStreamSocket through StartConnect to ConnectResult, a host from OpenListener to
 * AcceptClient.
 */
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/net/SocketSystem.h"

const int kSocketTimedOut = ETIMEDOUT;
const int kSocketNoAddress = EADDRNOTAVAIL;
const int kSocketBadHandle = EBADF;
const int kSocketAcceptAborted = ECONNABORTED;

// POSIX lets these two numbers differ, so both are tested.
bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }
bool Interrupted(int error) { return error == EINTR; }

SocketSystemUse::SocketSystemUse() = default;
SocketSystemUse::~SocketSystemUse() = default;

namespace {

// A link that goes silent (no close, no reset) must end the battle within half a minute. While
// nothing is under way, the kernel probes after kKeepIdle seconds of quiet and every kKeepInterval
// seconds after; probes and sent bytes alike give up once kUnanswered milliseconds pass without an
// answer, with "Asynchronous socket error 110". A peer that is only idle answers every probe from
// its kernel, so a player may think as long as they like. Worst case, a shot sent just before the
// probes give up: 13 s of probing, then 12 s of unanswered sending.
constexpr int kKeepIdle = 5;
constexpr int kKeepInterval = 2;
constexpr int kUnanswered = 12'000;

int Fd(SocketHandle socket) { return static_cast<int>(socket); }

void SetOption(SocketHandle socket, int level, int name, int value) {
  static_cast<void>(setsockopt(Fd(socket), level, name, &value, sizeof(value)));
}

}  // namespace

SocketLookupResult ResolveHost(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // The port is already digits, so no service name is looked up.
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* list = nullptr;
  SocketLookupResult result;
  result.code = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
  // Means something only when the code is EAI_SYSTEM; after a success it may be a stale number.
  result.systemError = errno;
  if (result.code != 0) {
    return result;
  }
  result.addresses = AddressesOf(list);
  freeaddrinfo(list);
  return result;
}

std::string LookupErrorMessage(int code, int systemError, int& shownNumber) {
  // The lookup's codes are numbered apart from errno, so strerror would give the wrong words for
  // them; EAI_SYSTEM alone points to errno.
  if (code == EAI_SYSTEM) {
    shownNumber = systemError;
    return SocketErrorMessage(systemError);
  }
  shownNumber = code;
  return gai_strerror(code);
}

std::string SocketErrorMessage(int error) { return std::strerror(error); }

SocketHandle OpenStreamSocket(int family, int& error) {
  const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  error = fd < 0 ? errno : 0;
  return fd < 0 ? kNoSocket : fd;
}

void CloseSocket(SocketHandle socket) { ::close(Fd(socket)); }

int PendingSocketError(SocketHandle socket) {
  int error = 0;
  socklen_t length = sizeof(error);
  // When the query itself fails, its own errno is returned, so a bad descriptor does not read as
  // 0.
  if (getsockopt(Fd(socket), SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
    return errno;
  }
  return error;
}

int StartConnect(SocketHandle socket, const SocketAddress& address) {
  if (::connect(Fd(socket), reinterpret_cast<const sockaddr*>(address.bytes.data()),
                static_cast<socklen_t>(address.length)) == 0) {
    return 0;
  }
  // A non-blocking connect normally answers EINPROGRESS; ConnectResult then follows it up.
  return errno == EINPROGRESS ? -1 : errno;
}

int ConnectResult(SocketHandle socket) {
  pollfd watched{Fd(socket), POLLOUT, 0};
  if (::poll(&watched, 1, 0) <= 0) {
    return -1;
  }
  // Read before POLLOUT is tested: a refused connect can report POLLOUT too, and would otherwise
  // pass for a success.
  if (const int error = PendingSocketError(socket); error != 0) {
    return error;
  }
  return (watched.revents & POLLOUT) != 0 ? 0 : -1;
}

void TuneConnection(SocketHandle socket) {
  SetOption(socket, IPPROTO_TCP, TCP_NODELAY, 1);
  SetOption(socket, SOL_SOCKET, SO_KEEPALIVE, 1);
  SetOption(socket, IPPROTO_TCP, TCP_KEEPIDLE, kKeepIdle);
  SetOption(socket, IPPROTO_TCP, TCP_KEEPINTVL, kKeepInterval);
  // In milliseconds, unlike the two keepalive times above. Linux lets this timeout decide when
  // unanswered probes end the connection, in place of a probe count.
  SetOption(socket, IPPROTO_TCP, TCP_USER_TIMEOUT, kUnanswered);
}

bool PollSockets(std::span<SocketPoll> sockets) {
  std::vector<pollfd> watched;
  watched.reserve(sockets.size());
  for (const SocketPoll& socket : sockets) {
    // POLLHUP, POLLERR and POLLNVAL are reported unasked. POLLOUT is asked for only on demand,
    // since an idle connection is nearly always writable and would make every poll report ready.
    watched.push_back({Fd(socket.socket), static_cast<short>(POLLIN | (socket.wantWrite ? POLLOUT : 0)), 0});
  }
  if (::poll(watched.data(), watched.size(), 0) <= 0) {
    // The result fields keep their earlier values here, so they count only after true.
    return false;
  }
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const short revents = watched[i].revents;
    sockets[i].readable = (revents & POLLIN) != 0;
    sockets[i].writable = (revents & POLLOUT) != 0;
    sockets[i].hungUp = (revents & POLLHUP) != 0;
    sockets[i].failed = (revents & POLLERR) != 0;
    sockets[i].invalid = (revents & POLLNVAL) != 0;
  }
  return true;
}

bool PeerHasLeft(SocketHandle socket) {
  // POLLRDHUP has to be asked for. It shows the peer's close while unread bytes still wait, where
  // recv returns 0 only once they are drained.
  pollfd watched{Fd(socket), POLLRDHUP, 0};
  return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

std::ptrdiff_t SendSome(SocketHandle socket, const char* bytes, std::size_t size, int& error) {
  // No SIGPIPE for a peer that has gone: the error says so.
  const ssize_t sent = ::send(Fd(socket), bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
  error = sent < 0 ? errno : 0;
  return sent;
}

std::ptrdiff_t ReceiveSome(SocketHandle socket, char* bytes, std::size_t size, bool peek, int& error) {
  const ssize_t got = ::recv(Fd(socket), bytes, size, MSG_DONTWAIT | (peek ? MSG_PEEK : 0));
  error = got < 0 ? errno : 0;
  return got;
}

SocketHandle OpenListener(int port, int& error, std::string& api) {
  int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int off = 0;
  // With IPV6_V6ONLY off, one listener also takes IPv4 clients. If IPv6 or the option is refused,
  // a plain IPv4 socket replaces it.
  const bool dualStack = fd >= 0 && setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off)) == 0;
  if (!dualStack) {
    if (fd >= 0) {
      ::close(fd);
    }
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      error = errno;
      api = "socket";
      return kNoSocket;
    }
  }
  // A host that leaves and hosts again takes its port back at once.
  SetOption(fd, SOL_SOCKET, SO_REUSEADDR, 1);
  int bound = 0;
  if (dualStack) {
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_any;
    // Network byte order: port 80 is stored as the bytes 0, 80. Port 0 lets the system choose a
    // free one, which LocalPort can then tell.
    address.sin6_port = htons(static_cast<std::uint16_t>(port));
    bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  } else {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  }
  // Settled before listen runs, which a failed bind skips. It stays "listen" after a success, so
  // api has meaning only with kNoSocket.
  api = bound != 0 ? "bind" : "listen";
  if (bound != 0 || ::listen(fd, SOMAXCONN) != 0) {
    // Saved before close, which may change errno.
    error = errno;
    ::close(fd);
    return kNoSocket;
  }
  error = 0;
  return fd;
}

SocketHandle AcceptClient(SocketHandle listener, int& error) {
  // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the flags
  // are given again.
  const int fd = ::accept4(Fd(listener), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  error = fd < 0 ? errno : 0;
  return fd < 0 ? kNoSocket : fd;
}

int LocalPort(SocketHandle socket) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (getsockname(Fd(socket), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 0;
  }
  // The family decides which layout the port is read from; a socket not yet bound gives port 0.
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
  }
  return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}
