/*
 * Tests how TServerSocket seats, serves and drops its clients, with regular clients or raw peers
 * on the other end. All server work happens inside Poll, which accepts, reads, raises the events
 * and throws socket errors, so the tests can let several things pile up before one pass. They then
 * check the order and number of events against the list of active connections. With SingleClient
 * set, that list has a single seat, and the tests settle who gets it.
 */
#include "platform/net/TServerSocket.h"

#include <gtest/gtest.h>

#include <ostream>

#include "SocketFixture.h"

namespace {

using namespace socket_test;

class TServerSocketTest : public SocketFixture {};

TEST_F(TServerSocketTest, ReadEventWaitsUntilTheTextIsTaken) {
  int events = 0;
  server.OnClientRead = [&](TCustomWinSocket&) { ++events; };
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  client->Socket().SendText("450/300");
  ASSERT_TRUE(PollUntil({&server}, [&] { return events == 1; }));
  // Twenty more passes over the same unread text raise no new event; ReceiveText is what arms the
  // next one.
  for (int pass = 0; pass < 20; ++pass) {
    server.Poll(LoopClock::now());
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
  // The clients come over IPv4 and IPv6, so the one server port has to take both.
  auto second = Connect("::1", secondReceived);
  ASSERT_EQ(server.ActiveConnections(), 2);
  TCustomWinSocket* secondConnection = server.Connections(1);
  first->SetActive(false);
  ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 1; }));
  EXPECT_EQ(server.ActiveConnections(), 1);
  // Removing an entry moves the later ones down: the second connection goes from index 1 to 0 as
  // the same object, and an index past the end gives nullptr.
  EXPECT_EQ(server.Connections(0), secondConnection);
  EXPECT_EQ(server.Connections(1), nullptr);
  EXPECT_TRUE(server.Active());
}

TEST_F(TServerSocketTest, HalfClosedPeerIsReadToTheEndThenDropped) {
  SocketFd peer = RawConnect(port);
  ASSERT_TRUE(PollUntil({&server}, [&] { return connected.size() == 1; }));
  ASSERT_TRUE(RawSend(peer, "disconnect"));
  HalfClose(peer);
  // The server may act on the end of the stream only after raising the read event for the text
  // before it, or the last words would be lost.
  ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 1; }));
  EXPECT_EQ(serverReceived, "disconnect");
  EXPECT_EQ(server.ActiveConnections(), 0);
}

TEST_F(TServerSocketTest, PeerThatConnectsAndVanishesLeavesNoTrace) {
  for (int i = 0; i < 5; ++i) {
    // The returned socket is a temporary that closes at the end of this statement, so all five
    // peers have gone before the server polls for the first time. Each still gets its connect and
    // its disconnect event.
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
  if (ResetReport().empty()) {
    ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 1; }));
  } else {
    EXPECT_EQ(PollUntilError({&server}), ResetReport());
  }
  EXPECT_EQ(server.ActiveConnections(), 0);
  // One disconnect event for the reset, whether or not the system also reports it as an error.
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
    // The bind fails inside SetActive itself, not in a later poll, and must leave neither an
    // active state nor a local port behind.
    second.SetActive(true);
    FAIL() << "second listener on one port";
  } catch (const PlatformError& e) {
    EXPECT_EQ(e.what(), AddressInUseText());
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
  second->OnDisconnect = [&] { ++secondDisconnects; };
  second->SetActive(true);
  // The second client's connect can succeed in the kernel before the server turns it away, so the
  // refusal reaches it as a disconnect and not as a connect error.
  ASSERT_TRUE(PollUntil({first.get(), second.get(), &server}, [&] { return secondDisconnects == 1; }));
  EXPECT_FALSE(second->Active());
  EXPECT_EQ(connected.size(), 1u);
  // The refused client raises neither a connect nor a disconnect event on the server.
  EXPECT_EQ(disconnects, 0);
  EXPECT_EQ(server.ActiveConnections(), 1);
  first->Socket().SendText("450/300");
  ASSERT_TRUE(PollUntil({first.get(), &server}, [&] { return serverReceived == "450/300"; }));
  server.Connections(0)->SendText("*strelai");
  ASSERT_TRUE(PollUntil({first.get(), &server}, [&] { return firstReceived == "*strelai"; }));
}

// The first client leaves and a client connects straight after, before the server has polled
// once: the newcomer must get the seat, after the first one's last text and its disconnect event.
struct Departure {
  const char* name;
  const char* lastWords;  // sent just before leaving; "" for none
  // A plain function pointer, so that Reset, HalfClose and Close below can be put in the table
  // directly.
  void (*leave)(SocketFd& peer);
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter instead
// of its raw bytes.
void PrintTo(const Departure& departure, std::ostream* out) { *out << departure.name; }

class QuickReconnectTest : public SocketFixture, public ::testing::WithParamInterface<Departure> {};

TEST_P(QuickReconnectTest, NewcomerTakesTheSeatOfAClientThatJustLeft) {
  if (*GetParam().lastWords != '\0' && !ClosesBehindTextSeen()) {
    GTEST_SKIP() << "this system tells no close behind unread text: the newcomer is refused and joins again";
  }
  server.SingleClient = true;
  std::vector<std::string> events;
  server.OnClientConnect = [&](TCustomWinSocket&) { events.push_back("connect"); };
  server.OnClientRead = [&](TCustomWinSocket& c) { events.push_back("read " + c.ReceiveText()); };
  server.OnClientDisconnect = [&](TCustomWinSocket&) { events.push_back("disconnect"); };
  SocketFd first = RawConnect(port);
  ASSERT_TRUE(PollUntil({&server}, [&] { return events.size() == 1; }));

  const std::string lastWords = GetParam().lastWords;
  if (!lastWords.empty()) {
    ASSERT_TRUE(RawSend(first, lastWords));
  }
  GetParam().leave(first);
  // This completes in the listener's backlog. At its first poll the server therefore faces the
  // departure and the newcomer together, and must notice the first before it judges the second.
  SocketFd second = RawConnect(port);
  // The first client's connect is also a last event, so the count of three is needed: connect,
  // disconnect, connect is the shortest full sequence.
  const auto seated = [&] { return events.size() >= 3 && events.back() == "connect"; };
  const auto end = std::chrono::steady_clock::now() + kDeadline;
  // PollUntil would let a reset's exception end the test, so the loop is written out here and
  // polling goes on after the error.
  while (!seated() && std::chrono::steady_clock::now() < end) {
    try {
      server.Poll(LoopClock::now());
    } catch (const PlatformError&) {
      // A reset is reported; the seat is free all the same.
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::vector<std::string> expected{"connect", "disconnect", "connect"};
  // The read belongs between the first connect and the disconnect, giving connect, read,
  // disconnect, connect.
  if (!lastWords.empty()) expected.insert(expected.begin() + 1, "read " + lastWords);
  ASSERT_EQ(events, expected);
  ASSERT_EQ(server.ActiveConnections(), 1);

  // The seat is the newcomer's, both ways.
  server.Connections(0)->SendText("523");
  // RawReceive blocks until 3 bytes are there or the connection ends, so no polling is needed for
  // this direction.
  EXPECT_EQ(RawReceive(second, 3), "523");
  ASSERT_TRUE(RawSend(second, "450/300"));
  ASSERT_TRUE(PollUntil({&server}, [&] { return events.back() == "read 450/300"; }));
}

// Gives an orderly close the signature that Departure::leave expects.
void Close(SocketFd& peer) { peer.Reset(); }

INSTANTIATE_TEST_SUITE_P(Departures, QuickReconnectTest,
                         ::testing::Values(Departure{"Close", "", Close},
                                           Departure{"CloseAfterLeaving", "disconnect", Close},
                                           Departure{"Reset", "", Reset}, Departure{"HalfClose", "", HalfClose},
                                           Departure{"HalfCloseAfterLeaving", "disconnect", HalfClose}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TServerSocketTest, HandlerMayCloseTheServerMidPass) {
  std::string firstReceived;
  std::string secondReceived;
  auto first = Connect("127.0.0.1", firstReceived);
  auto second = Connect("127.0.0.1", secondReceived);
  int reads = 0;
  server.OnClientRead = [&](TCustomWinSocket&) {
    ++reads;
    // The handler empties the list that the running pass is working through, so Poll must cope
    // with connections vanishing beneath it.
    server.SetActive(false);
  };
  first->Socket().SendText("disconnect");
  second->Socket().SendText("disconnect");
  // Both texts wait when the server polls, so one pass meets both connections.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The second connection's text was waiting too, but once the server is closed its read event
  // must no longer come, in this pass or in the extra poll below.
  ASSERT_TRUE(PollUntil({&server}, [&] { return reads == 1; }));
  EXPECT_FALSE(server.Active());
  EXPECT_EQ(server.ActiveConnections(), 0);
  server.Poll(LoopClock::now());
  EXPECT_EQ(reads, 1);
}

}  // namespace
