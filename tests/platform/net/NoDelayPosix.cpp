// Both ends of a connection send small writes at once (TCP_NODELAY), as the kernel reports them:
// the descriptors of this process, looked through on Linux's numbering.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <vector>

#include "SocketFixture.h"

namespace {

using namespace socket_test;

using SocketOptionsTest = SocketFixture;

// The TCP sockets of this process connected to or accepted on port, not the listener.
std::vector<int> ConnectionsOnPort(int port) {
  std::vector<int> found;
  for (int fd = 0; fd < 1024; ++fd) {
    int type = 0, listening = 0;
    socklen_t length = sizeof(int);
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) continue;
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || listening) continue;
    sockaddr_storage local{}, peer{};
    socklen_t localLength = sizeof(local), peerLength = sizeof(peer);
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) continue;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
    const auto portOf = [](const sockaddr_storage& a) {
      return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);  // same place in sockaddr_in6
    };
    if (portOf(local) == port || portOf(peer) == port) found.push_back(fd);
  }
  return found;
}

TEST_F(SocketOptionsTest, BothEndsSendEachMessageAtOnce) {
  std::string received;
  auto client = Connect("127.0.0.1", received);
  const std::vector<int> ends = ConnectionsOnPort(port);
  ASSERT_EQ(ends.size(), 2u) << "the client's socket and the one the server accepted";
  for (int fd : ends) {
    int noDelay = 0;
    socklen_t length = sizeof(noDelay);
    ASSERT_EQ(getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
    EXPECT_NE(noDelay, 0) << "a miss's turn would wait a round trip behind its shot";
  }
}

}  // namespace
