/*
 * Drives TClientSocket through lookup, connection, traffic and every way of ending that the tests
 * stage, against the fixture's server or a raw listener. Nothing moves unless the sockets are
 * polled, so each test starts an action, polls the sockets that take part until its effect shows,
 * then checks that the client's state agrees. Errors surface as exceptions from polling, except in
 * the last test, where the application loop hands them to OnReport.
 */
#include "platform/net/TClientSocket.h"

#include <gtest/gtest.h>

#include "SocketFixture.h"

namespace {

using namespace socket_test;

class TClientSocketTest : public SocketFixture {};

class TClientSocketHostTest : public SocketFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(TClientSocketHostTest, ConnectsAndCarriesTextBothWays) {
  auto client = Client(GetParam());
  std::string clientReceived;
  int connects = 0;
  client->OnConnect = [&] { ++connects; };
  client->OnRead = [&] { clientReceived += client->Socket().ReceiveText(); };
  client->SetActive(true);
  EXPECT_TRUE(client->Active());
  // The two ends learn of the connection in separate polls, so both are awaited before the
  // server's list is looked at.
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return connects == 1 && connected.size() == 1; }));
  EXPECT_EQ(server.ActiveConnections(), 1);
  EXPECT_EQ(server.Connections(0), connected[0]);

  client->Socket().SendText("450/300");
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return serverReceived == "450/300"; }));
  server.Connections(0)->SendText("*strelai");
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return clientReceived == "*strelai"; }));
  EXPECT_EQ(connects, 1);
  EXPECT_TRUE(client->Active());
}

INSTANTIATE_TEST_SUITE_P(Loopback, TClientSocketHostTest, ::testing::Values("127.0.0.1", "::1", "localhost"));

class TClientSocketRefusedTest : public SocketFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(TClientSocketRefusedTest, ConnectToAClosedPortFailsAndLeavesTheClientInactive) {
  // Closing the server frees its port while the fixture's port keeps the number, so the client
  // aims at a port that was just proved usable and now has no listener.
  server.SetActive(false);
  auto client = Client(GetParam());
  client->SetActive(true);
  // SetActive itself does not throw here; the refusal comes out of a later poll, which must also
  // leave the client inactive.
  EXPECT_EQ(PollUntilError({client.get()}), "Asynchronous socket error " + std::to_string(kRefusedError));
  EXPECT_FALSE(client->Active());
}

INSTANTIATE_TEST_SUITE_P(Loopback, TClientSocketRefusedTest, ::testing::Values("127.0.0.1", "::1"));

class TClientSocketLookupTest : public SocketFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(TClientSocketLookupTest, UnknownHostFailsTheLookup) {
  auto client = Client(GetParam());
  client->SetActive(true);
  const std::string error = PollUntilError({client.get()});
  EXPECT_TRUE(StartsWith(error, "Windows socket error: ")) << error;
  // Only the beginning and the end are compared, because the system's message and number between
  // them vary.
  EXPECT_TRUE(EndsWith(error, ", on API 'ASync Lookup'")) << error;
  EXPECT_FALSE(client->Active());
}

INSTANTIATE_TEST_SUITE_P(Names, TClientSocketLookupTest, ::testing::ValuesIn(UnknownHosts()));

TEST_F(TClientSocketTest, ServerClosingMakesTheClientInactive) {
  std::string clientReceived;
  // Connect's read handler keeps a reference to clientReceived, so the string is declared before
  // the client and outlives it.
  auto client = Connect("127.0.0.1", clientReceived);
  int clientDisconnects = 0;
  client->OnDisconnect = [&] { ++clientDisconnects; };
  server.SetActive(false);
  EXPECT_FALSE(server.Active());
  EXPECT_EQ(server.ActiveConnections(), 0);
  // Only the client is polled: the close was already sent when the server was deactivated.
  ASSERT_TRUE(PollUntil({client.get()}, [&] { return clientDisconnects == 1; }));
  EXPECT_FALSE(client->Active());
  EXPECT_FALSE(client->Socket().Connected());
}

TEST_F(TClientSocketTest, ClientReportsAResetFromTheServer) {
  int listening = 0;
  // A raw listener stands in for the fixture's server, since the test needs an accepted socket
  // that it can close with a reset.
  SocketFd listener = RawListen(listening);
  ASSERT_NE(listening, 0);
  auto client = Client("127.0.0.1");
  client->Port = listening;
  int clientDisconnects = 0;
  client->OnDisconnect = [&] { ++clientDisconnects; };
  client->SetActive(true);
  // The handshake completes in the kernel's backlog, so the client can be connected before
  // RawAccept takes its peer.
  ASSERT_TRUE(PollUntil({client.get()}, [&] { return client->Socket().Connected(); }));
  SocketFd peer = RawAccept(listener);
  Reset(peer);
  if (ResetReport().empty()) {
    ASSERT_TRUE(PollUntil({client.get()}, [&] { return clientDisconnects == 1; }));
  } else {
    EXPECT_EQ(PollUntilError({client.get()}), ResetReport());
  }
  // The disconnect event comes exactly once, also where the reset is thrown as an error.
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
  // The count drops with Close itself, before any further poll.
  EXPECT_EQ(server.ActiveConnections(), 0);
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return clientDisconnects == 1 && disconnects == 1; }));
  EXPECT_FALSE(client->Active());
}

TEST_F(TClientSocketTest, LookupDroppedMidwayIsHarmless) {
  for (int i = 0; i < 50; ++i) {
    // Each client is destroyed at the end of its round without ever being polled, while its lookup
    // may still be under way.
    auto client = Client("localhost");
    client->SetActive(true);
  }
  // A stopped lookup of a bad name must not leak into the next attempt.
  auto client = Client("bad host!");
  client->SetActive(true);
  client->SetActive(false);
  EXPECT_FALSE(client->Active());
  client->Host = "127.0.0.1";
  client->SetActive(true);
  // A late failure of the dropped lookup would be thrown out of this poll and fail the test.
  EXPECT_TRUE(PollUntil({client.get(), &server}, [&] { return client->Socket().Connected(); }));
}

TEST_F(TClientSocketTest, ComponentsRunFromTheApplicationLoopUntilDestroyed) {
  std::vector<std::string> reports;
  app.OnReport = [&](const std::string& message) { reports.push_back(message); };
  // Runs the application's loop instead of polling the sockets directly, which shows that the
  // components attached themselves to app.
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
  // Destroying the client must both detach it from the loop, which goes on running, and close its
  // connection so that the server sees it leave.
  client.reset();
  ASSERT_TRUE(runUntil([&] { return disconnects == 1; }));
  auto refused = Client("127.0.0.1");
  server.SetActive(false);
  refused->SetActive(true);
  ASSERT_TRUE(runUntil([&] { return !reports.empty(); }));
  // The whole list is compared, so a refusal reported twice would fail as well.
  EXPECT_EQ(reports, std::vector<std::string>{"Asynchronous socket error " + std::to_string(kRefusedError)});
}

}  // namespace
