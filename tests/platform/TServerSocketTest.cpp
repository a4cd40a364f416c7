/*
 * Runs a listening server against real loopback connections in one thread. Nothing happens on the
 * server until it is polled, so the tests act on a client and then poll until an expected event or
 * count appears. Events report connects, disconnects and waiting text, while ActiveConnections and
 * Connections show the list the server keeps. The cases centre on how connections end: by an
 * orderly close, a half close, a reset, a refusal, or the server being closed from its own
 * handler.
 */
#include "platform/TServerSocket.h"

#include <gtest/gtest.h>

#include "SocketFixture.h"

namespace {

using namespace socket_test;

class TServerSocketTest : public SocketFixture {};

TEST_F(TServerSocketTest, ReadEventWaitsUntilTheTextIsTaken) {
  int events = 0;
  // This handler deliberately leaves the text unread, since the test is about what happens while
  // it waits.
  server.OnClientRead = [&](TCustomWinSocket&) { ++events; };
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  client->Socket().SendText("450/300");
  ASSERT_TRUE(PollUntil({&server}, [&] { return events == 1; }));
  // Further polls with the same text still waiting must not raise the event again. Only after
  // ReceiveText has taken it does new text count as a new event.
  for (int pass = 0; pass < 20; ++pass) {
    server.Poll();
  }
  EXPECT_EQ(events, 1);
  EXPECT_EQ(server.Connections(0)->ReceiveText(), "450/300");
  client->Socket().SendText("*strelai");
  ASSERT_TRUE(PollUntil({&server}, [&] { return events == 2; }));
  EXPECT_EQ(server.Connections(0)->ReceiveText(), "*strelai");
}

TEST_F(TServerSocketTest, ClientLeavingShrinksTheServerList) {
  std::string firstReceived;
  std::string secondReceived;
  auto first = Connect("127.0.0.1", firstReceived);
  auto second = Connect("::1", secondReceived);
  ASSERT_EQ(server.ActiveConnections(), 2);
  TCustomWinSocket* secondConnection = server.Connections(1);
  first->SetActive(false);
  ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 1; }));
  EXPECT_EQ(server.ActiveConnections(), 1);
  // The remaining connection moves from index 1 to 0 but is still the same object, so a pointer to
  // it outlives the removal while an index does not. An index past the end gives null.
  EXPECT_EQ(server.Connections(0), secondConnection);
  EXPECT_EQ(server.Connections(1), nullptr);
  EXPECT_TRUE(server.Active());
}

TEST_F(TServerSocketTest, HalfClosedPeerIsReadToTheEndThenDropped) {
  SocketFd peer = RawConnect(port);
  ASSERT_TRUE(PollUntil({&server}, [&] { return connected.size() == 1; }));
  // The text and the end of the stream may both be waiting when the server polls. It has to
  // deliver the text before it drops the connection, or these ten bytes would be lost.
  ASSERT_EQ(::send(peer.Get(), "disconnect", 10, 0), 10);
  ::shutdown(peer.Get(), SHUT_WR);
  ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 1; }));
  EXPECT_EQ(serverReceived, "disconnect");
  EXPECT_EQ(server.ActiveConnections(), 0);
}

TEST_F(TServerSocketTest, PeerThatConnectsAndVanishesLeavesNoTrace) {
  for (int i = 0; i < 5; ++i) {
    // The returned socket is a temporary that is destroyed at the end of this statement, without
    // having sent anything.
    RawConnect(port);
  }
  ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 5; }));
  EXPECT_EQ(connected.size(), 5u);
  EXPECT_EQ(server.ActiveConnections(), 0);
}

TEST_F(TServerSocketTest, ResetConnectionIsReportedAndRemoved) {
  SocketFd peer = RawConnect(port);
  ASSERT_TRUE(PollUntil({&server}, [&] { return connected.size() == 1; }));
  Reset(peer);
  // 104 is Linux's number for a connection reset by its peer. The error does not replace the
  // disconnect event, which still comes exactly once.
  EXPECT_EQ(PollUntilError({&server}), "Asynchronous socket error 104");
  EXPECT_EQ(server.ActiveConnections(), 0);
  EXPECT_EQ(disconnects, 1);
  // The server is sound afterwards: the next client is taken as usual.
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  EXPECT_EQ(server.ActiveConnections(), 1);
}

TEST_F(TServerSocketTest, PortInUseFailsTheBindAndLeavesTheServerInactive) {
  TServerSocket second(app);
  second.Port = port;
  try {
    second.SetActive(true);
    FAIL() << "second listener on one port";
  } catch (const PlatformError& e) {
    // The text carries Linux's error number 98 and the name of the failing call, so it holds for
    // this platform only.
    EXPECT_STREQ(e.what(), "Windows socket error: Address already in use (98), on API 'bind'");
  }
  EXPECT_FALSE(second.Active());
  EXPECT_EQ(second.LocalPort(), 0);
  EXPECT_TRUE(server.Active());
}

TEST_F(TServerSocketTest, SingleClientRefusesLaterClientsWhileTheFirstGoesOn) {
  server.SingleClient = true;
  std::string firstReceived;
  auto first = Connect("127.0.0.1", firstReceived);
  auto second = Client("127.0.0.1");
  int secondDisconnects = 0;
  // The handler is set before the client is activated, so a refusal can't slip by unseen.
  second->OnDisconnect = [&] { ++secondDisconnects; };
  second->SetActive(true);
  // The refused client sees its connection end, but the server raises neither a connect nor a
  // disconnect event for it, as the counts below show.
  ASSERT_TRUE(PollUntil({first.get(), second.get(), &server}, [&] { return secondDisconnects == 1; }));
  EXPECT_FALSE(second->Active());
  EXPECT_EQ(connected.size(), 1u);
  EXPECT_EQ(disconnects, 0);
  EXPECT_EQ(server.ActiveConnections(), 1);
  first->Socket().SendText("450/300");
  ASSERT_TRUE(PollUntil({first.get(), &server}, [&] { return serverReceived == "450/300"; }));
  server.Connections(0)->SendText("*strelai");
  ASSERT_TRUE(PollUntil({first.get(), &server}, [&] { return firstReceived == "*strelai"; }));
}

TEST_F(TServerSocketTest, HandlerMayCloseTheServerMidPass) {
  std::string firstReceived;
  std::string secondReceived;
  auto first = Connect("127.0.0.1", firstReceived);
  auto second = Connect("127.0.0.1", secondReceived);
  int reads = 0;
  server.OnClientRead = [&](TCustomWinSocket&) {
    ++reads;
    // Closing here empties the connection list while the server is still working through it. The
    // second client's waiting text must then raise no event, so reads stays at 1, and polling the
    // closed server afterwards does nothing.
    server.SetActive(false);
  };
  first->Socket().SendText("disconnect");
  second->Socket().SendText("disconnect");
  // Both texts wait when the server polls, so one pass meets both connections.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(PollUntil({&server}, [&] { return reads == 1; }));
  EXPECT_FALSE(server.Active());
  EXPECT_EQ(server.ActiveConnections(), 0);
  server.Poll();
  EXPECT_EQ(reads, 1);
}

}  // namespace
