/*
 * Implements the raw test peer on POSIX sockets. Calls block, so a test can rely on a connection
 * or a close having been issued when the helper returns, without polling. Each SocketFd owns its
 * descriptor, and Fd only lends it to the system calls.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdint>

#include <gtest/gtest.h>

#include "tests/platform/net/RawPeer.h"

namespace socket_test {

const int kRefusedError = ECONNREFUSED;

std::string ResetReport() { return "Asynchronous socket error " + std::to_string(ECONNRESET); }

std::vector<const char*> UnknownHosts() { return {"", "bad host!", "::1::2"}; }

bool ClosesBehindTextSeen() { return true; }

std::string AddressInUseText() { return "Windows socket error: Address already in use (98), on API 'bind'"; }

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  return address;
}

int Fd(const SocketFd& socket) { return static_cast<int>(socket.Get()); }

}  // namespace

SocketFd RawConnect(int port) {
  SocketFd peer(::socket(AF_INET, SOCK_STREAM, 0));
  const sockaddr_in address = Loopback(port);
  // A failed connect is recorded as a test failure but does not stop the test; the caller still
  // gets the socket.
  EXPECT_EQ(::connect(Fd(peer), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  return peer;
}

void Reset(SocketFd& peer) {
  // Linger switched on with a time of 0 makes the close discard unsent data and send a reset. The
  // option must therefore be set before peer.Reset() closes the descriptor.
  const linger abort{1, 0};
  setsockopt(Fd(peer), SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
  peer.Reset();
}

void HalfClose(SocketFd& peer) { ::shutdown(Fd(peer), SHUT_WR); }

bool RawSend(SocketFd& peer, std::string_view text) {
  // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
  // would end the test process.
  return ::send(Fd(peer), text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

std::string RawReceive(SocketFd& peer, std::size_t count) {
  std::string text(count, '\0');
  const ssize_t got = ::recv(Fd(peer), text.data(), count, MSG_WAITALL);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

SocketFd RawListen(int& port) {
  SocketFd listener(::socket(AF_INET, SOCK_STREAM, 0));
  // Port 0 lets the kernel pick a free one, so the number is known only after bind and is read
  // back with getsockname.
  sockaddr_in address = Loopback(0);
  ::bind(Fd(listener), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  ::listen(Fd(listener), 1);
  socklen_t length = sizeof(address);
  getsockname(Fd(listener), reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return listener;
}

SocketFd RawAccept(SocketFd& listener) { return SocketFd(::accept(Fd(listener), nullptr, nullptr)); }

}  // namespace socket_test
