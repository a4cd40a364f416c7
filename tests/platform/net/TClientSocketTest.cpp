/*
 * Drives the client component against the fixture's loopback server or a hand-made listener.
 * SetActive(true) merely starts an attempt. Its outcome turns up in later polls, as an event or as
 * a thrown PlatformError, so the tests set handlers, activate, poll until a condition holds and
 * then check the state of the ends. One test runs the application loop instead of polling by hand,
 * and there a failure arrives through OnReport and not as an exception.
 */
#include "platform/net/TClientSocket.h"

#include <gtest/gtest.h>
#include <netinet/tcp.h>

#include "SocketFixture.h"

namespace {

using namespace socket_test;

class TClientSocketTest : public SocketFixture {};

// The parameter is the host text, so one exchange runs over an IPv4 address, an IPv6 address and a
// name that has to be looked up.
class TClientSocketHostTest : public SocketFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(TClientSocketHostTest, ConnectsAndCarriesTextBothWays) {
  auto client = Client(GetParam());
  std::string clientReceived;
  int connects = 0;
  client->OnConnect = [&] { ++connects; };
  client->OnRead = [&] { clientReceived += client->Socket().ReceiveText(); };
  client->SetActive(true);
  EXPECT_TRUE(client->Active());
  // Client and server learn of the connection in their own polls, in no fixed order, so both are
  // waited for. Without the second condition connected[0] could be read while the list is still
  // empty.
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return connects == 1 && connected.size() == 1; }));
  EXPECT_EQ(server.ActiveConnections(), 1);
  EXPECT_EQ(server.Connections(0), connected[0]);

  client->Socket().SendText("450/300");
  // The handler appends, so a text that arrives in pieces still adds up to the expected one. A
  // surplus byte would make the equality fail for good and end in a timeout.
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return serverReceived == "450/300"; }));
  server.Connections(0)->SendText("*strelai");
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return clientReceived == "*strelai"; }));
  // The polls for the two texts must not have raised the connect event again.
  EXPECT_EQ(connects, 1);
  EXPECT_TRUE(client->Active());
}

INSTANTIATE_TEST_SUITE_P(Loopback, TClientSocketHostTest, ::testing::Values("127.0.0.1", "::1", "localhost"));

class TClientSocketRefusedTest : public SocketFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(TClientSocketRefusedTest, ConnectToAClosedPortFailsAndLeavesTheClientInactive) {
  // SetUp has already stored the port, so closing the server leaves a number on which nothing
  // listens any more.
  server.SetActive(false);
  auto client = Client(GetParam());
  client->SetActive(true);
  // 111 is ECONNREFUSED on Linux. PollUntilError gives an empty text on timeout, so a failure that
  // is not reported fails here too.
  EXPECT_EQ(PollUntilError({client.get()}), "Asynchronous socket error 111");
  EXPECT_FALSE(client->Active());
}

INSTANTIATE_TEST_SUITE_P(Loopback, TClientSocketRefusedTest, ::testing::Values("127.0.0.1", "::1"));

class TClientSocketLookupTest : public SocketFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(TClientSocketLookupTest, UnknownHostFailsTheLookup) {
  auto client = Client(GetParam());
  client->SetActive(true);
  const std::string error = PollUntilError({client.get()});
  // The start and the end are fixed while the resolver's own wording stands between them, so just
  // those two are compared.
  EXPECT_TRUE(StartsWith(error, "Windows socket error: ")) << error;
  EXPECT_TRUE(EndsWith(error, ", on API 'ASync Lookup'")) << error;
  EXPECT_FALSE(client->Active());
}

INSTANTIATE_TEST_SUITE_P(Names, TClientSocketLookupTest, ::testing::Values("", "bad host!", "::1::2"));

TEST_F(TClientSocketTest, ServerClosingMakesTheClientInactive) {
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  int clientDisconnects = 0;
  client->OnDisconnect = [&] { ++clientDisconnects; };
  server.SetActive(false);
  EXPECT_FALSE(server.Active());
  // The server's list is empty at once, without a poll. The client, in contrast, finds out when it
  // is polled below.
  EXPECT_EQ(server.ActiveConnections(), 0);
  ASSERT_TRUE(PollUntil({client.get()}, [&] { return clientDisconnects == 1; }));
  EXPECT_FALSE(client->Active());
  EXPECT_FALSE(client->Socket().Connected());
}

TEST_F(TClientSocketTest, ClientReportsAResetFromTheServer) {
  // A raw listener stands in for the fixture's server because the test needs the accepted
  // descriptor itself in order to reset it.
  SocketFd listener(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in the zeroed address is 0, so the kernel picks a free one, and getsockname below
  // reads it back for the client.
  ASSERT_EQ(::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::listen(listener.Get(), 1), 0);
  socklen_t length = sizeof(address);
  getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &length);
  auto client = Client("127.0.0.1");
  client->Port = ntohs(address.sin_port);
  int clientDisconnects = 0;
  client->OnDisconnect = [&] { ++clientDisconnects; };
  client->SetActive(true);
  // The kernel completes the handshake from the listen queue, so the client can be connected
  // before accept runs, and accept then finds the connection waiting.
  ASSERT_TRUE(PollUntil({client.get()}, [&] { return client->Socket().Connected(); }));
  SocketFd peer(::accept(listener.Get(), nullptr, nullptr));
  Reset(peer);
  // 104 is ECONNRESET on Linux. By the time the exception leaves Poll the disconnect event has run
  // and the client is inactive, as the checks below require.
  EXPECT_EQ(PollUntilError({client.get()}), "Asynchronous socket error 104");
  EXPECT_EQ(clientDisconnects, 1);
  EXPECT_FALSE(client->Active());
  EXPECT_FALSE(client->Socket().Connected());
}

TEST_F(TClientSocketTest, ConnectionClosedOnTheServerSideEndsTheClient) {
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  int clientDisconnects = 0;
  client->OnDisconnect = [&] { ++clientDisconnects; };
  server.Connections(0)->Close();
  EXPECT_EQ(server.ActiveConnections(), 0);
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return clientDisconnects == 1 && disconnects == 1; }));
  EXPECT_FALSE(client->Active());
}

TEST_F(TClientSocketTest, LookupDroppedMidwayIsHarmless) {
  // Each client is destroyed at the end of its round without one poll, possibly while its lookup
  // is still running. Repeating this varies the moment at which the two meet.
  for (int i = 0; i < 50; ++i) {
    auto client = Client("localhost");
    client->SetActive(true);
  }
  // A stopped lookup of a bad name must not leak into the next attempt.
  auto client = Client("bad host!");
  client->SetActive(true);
  client->SetActive(false);
  EXPECT_FALSE(client->Active());
  client->Host = "127.0.0.1";
  // PollUntil lets exceptions through, so an error left over from the stopped lookup would fail
  // the test here.
  client->SetActive(true);
  EXPECT_TRUE(PollUntil({client.get(), &server}, [&] { return client->Socket().Connected(); }));
}

TEST_F(TClientSocketTest, ComponentsRunFromTheApplicationLoopUntilDestroyed) {
  std::vector<std::string> reports;
  app.OnReport = [&](const std::string& message) { reports.push_back(message); };
  // Does the work of PollUntil with ProcessMessages, which reaches the sockets through app, so no
  // socket is named. The condition is checked once more at the end to tell success from timeout.
  const auto runUntil = [&](const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    while (!done() && std::chrono::steady_clock::now() < end) {
      app.ProcessMessages();
    }
    return done();
  };
  auto client = Client("127.0.0.1");
  client->SetActive(true);
  ASSERT_TRUE(runUntil([&] { return server.ActiveConnections() == 1; }));
  // The client is destroyed while connected. The loop must go on without it, and the server must
  // see the connection end.
  client.reset();
  ASSERT_TRUE(runUntil([&] { return disconnects == 1; }));
  auto refused = Client("127.0.0.1");
  server.SetActive(false);
  refused->SetActive(true);
  ASSERT_TRUE(runUntil([&] { return !reports.empty(); }));
  EXPECT_EQ(reports, std::vector<std::string>{"Asynchronous socket error 111"});
}

// The TCP sockets of this process connected to or accepted on port, not the listener.
std::vector<int> ConnectionsOnPort(int port) {
  std::vector<int> found;
  // Tries descriptor numbers one by one. getsockopt fails on a number that is not an open socket,
  // which skips it; a descriptor of 1024 or above would not be found.
  for (int fd = 0; fd < 1024; ++fd) {
    int type = 0, listening = 0;
    socklen_t length = sizeof(int);
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) continue;
    // The listener has the same local port as the accepted socket and would be counted as a third
    // match.
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || listening) continue;
    sockaddr_storage local{}, peer{};
    socklen_t localLength = sizeof(local), peerLength = sizeof(peer);
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) continue;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
    const auto portOf = [](const sockaddr_storage& a) {
      return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);  // same place in sockaddr_in6
    };
    // The accepted socket has the port on its own side and the client's socket has it on the
    // peer's side, so one connection yields two descriptors.
    if (portOf(local) == port || portOf(peer) == port) found.push_back(fd);
  }
  return found;
}

TEST_F(TClientSocketTest, BothEndsSendEachMessageAtOnce) {
  std::string received;
  auto client = Connect("127.0.0.1", received);
  const std::vector<int> ends = ConnectionsOnPort(port);
  ASSERT_EQ(ends.size(), 2u) << "the client's socket and the one the server accepted";
  for (int fd : ends) {
    int noDelay = 0;
    socklen_t length = sizeof(noDelay);
    // With TCP_NODELAY off, a small text may be held back until the one before it is acknowledged.
    ASSERT_EQ(getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
    EXPECT_NE(noDelay, 0) << "a miss's turn would wait a round trip behind its shot";
  }
}

}  // namespace
