/*
 * Runs real sockets over loopback, with both ends driven from the test's own thread. A test starts
 * a connection or a send, then hands the sockets to PollUntil, which polls them in turn until the
 * state written by the event handlers meets a condition. The fixture supplies the listening server
 * and gathers its connections, text and disconnect count. Raw system sockets stand in where a peer
 * has to reset or half-close. Failures found while polling leave Poll as a PlatformError, or go to
 * the application's OnReport when its message loop does the polling.
 */
#include "platform/Sockets.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/SocketFd.h"

namespace {

// Bounds one wait, not a whole test: each PollUntil call starts a new five seconds.
constexpr auto kDeadline = std::chrono::seconds(5);

// Polls the sockets until done() holds or the deadline passes; false on timeout.
bool PollUntil(std::initializer_list<LoopClient*> sockets, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kDeadline;
  // The condition is tested before the first poll, so one that already holds costs no pass, and
  // again after the last poll, before time can run out.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) {
      return false;
    }
    // Sockets are polled in list order. An exception from one ends the pass and leaves PollUntil,
    // so the sockets behind it are not polled.
    for (LoopClient* socket : sockets) {
      socket->Poll();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Polls until one of the sockets throws; the error's text, or "" on timeout.
std::string PollUntilError(std::initializer_list<LoopClient*> sockets) {
  try {
    // The condition never holds, so only an exception or the deadline ends this. An expected error
    // returns quickly; a missing one costs the full five seconds.
    PollUntil(sockets, [] { return false; });
  } catch (const PlatformError& e) {
    return e.what();
  }
  return "";
}

// Searching backwards from position 0 can match only at the start, so the rest of a long text is
// not scanned.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size test must come first: for a shorter text the unsigned subtraction would wrap to a
  // huge position and compare would throw.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Text that shows any lost, doubled or reordered byte.
std::string Pattern(std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    // Characters run from '!' (33) to 'z' (122). The i / 251 term breaks the 90-byte cycle: at 251
    // the sum is 1757 + 1, which leaves 48 and gives 'Q', where 7 * i alone would give 'P'.
    text[i] = static_cast<char>('!' + (i * 7 + i / 251) % 90);
  }
  return text;
}

// A plain blocking IPv4 socket in the role of a misbehaving peer.
SocketFd RawConnect(int port) {
  SocketFd fd(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  // The system completes the connection from the listen queue, so this returns although the server
  // has not polled yet. EXPECT is used because ASSERT cannot return from a function with a result.
  EXPECT_EQ(::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  return fd;
}

// Closes with a reset instead of an orderly close.
void Reset(SocketFd& fd) {
  // Linger switched on with a timeout of zero makes the close drop the connection with a reset.
  const linger abort{1, 0};
  setsockopt(fd.Get(), SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
  fd.Reset();
}

// A listening server on a free port that records its events.
class SocketsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system choose, so test runs do not compete for one number. The chosen port
    // can be read only once the server listens.
    server.Port = 0;
    server.SetActive(true);
    port = server.LocalPort();
    ASSERT_NE(port, 0);
    // Entries stay here after a disconnect, so the size counts every connection reported so far,
    // and an old pointer must not be followed once its connection is gone.
    server.OnClientConnect = [this](TCustomWinSocket& c) { connected.push_back(&c); };
    server.OnClientRead = [this](TCustomWinSocket& c) { serverReceived += c.ReceiveText(); };
    server.OnClientDisconnect = [this](TCustomWinSocket&) { ++disconnects; };
  }

  // Returns the client still inactive, so a test can set handlers or another port before it
  // activates it.
  std::unique_ptr<TClientSocket> Client(const std::string& host) {
    auto client = std::make_unique<TClientSocket>(app);
    client->Host = host;
    client->Port = port;
    return client;
  }

  // A client connected to the server, whose received text collects in received.
  std::unique_ptr<TClientSocket> Connect(const std::string& host, std::string& received) {
    auto client = Client(host);
    TClientSocket* raw = client.get();
    // The handler holds the raw pointer because the unique_ptr is moved out on return while the
    // object stays in place. The string must outlive the client, so tests declare it first.
    client->OnRead = [raw, &received] { received += raw->Socket().ReceiveText(); };
    const std::size_t before = connected.size();
    client->SetActive(true);
    // Both ends are awaited, since the client can be connected before the server has taken the
    // connection. Comparing with the earlier count makes this work for a second client too.
    EXPECT_TRUE(PollUntil({raw, &server}, [&] { return raw->Socket().Connected() && connected.size() > before; }));
    return client;
  }

  // Declared before the server, which is built on it, and therefore destroyed after it.
  TApplication app;
  TServerSocket server{app};
  int port = 0;
  std::vector<TCustomWinSocket*> connected;
  std::string serverReceived;
  int disconnects = 0;
};

class SocketsHostTest : public SocketsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SocketsHostTest, ConnectsAndCarriesTextBothWays) {
  auto client = Client(GetParam());
  std::string clientReceived;
  int connects = 0;
  client->OnConnect = [&] { ++connects; };
  client->OnRead = [&] { clientReceived += client->Socket().ReceiveText(); };
  client->SetActive(true);
  EXPECT_TRUE(client->Active());
  // Exact counts, so a connect event raised twice would not pass.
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

// Both address families and a name that needs a lookup, all against the same server port, so the
// server has to accept IPv4 and IPv6.
INSTANTIATE_TEST_SUITE_P(Loopback, SocketsHostTest, ::testing::Values("127.0.0.1", "::1", "localhost"));

TEST_F(SocketsTest, LargeTextsArriveWholeAndInOrderBothWaysAtOnce) {
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  const std::string up = Pattern(1 << 20);
  // Dropping 13 characters keeps the length at 1 << 20 but shifts the pattern: up starts with '!'
  // and down with '"', so text delivered to the wrong side cannot compare equal.
  const std::string down = Pattern((1 << 20) + 13).substr(13);
  // Neither side reads until both have sent: a send that waited for the peer would hang here.
  client->Socket().SendText(up);
  server.Connections(0)->SendText(down);
  ASSERT_TRUE(PollUntil({client.get(), &server},
                        [&] { return serverReceived.size() >= up.size() && clientReceived.size() >= down.size(); }));
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of a megabyte each.
  EXPECT_TRUE(serverReceived == up);
  EXPECT_TRUE(clientReceived == down);
}

TEST_F(SocketsTest, SendsQueuedBehindALargeTextKeepTheirOrder) {
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  const std::string large = Pattern(4 << 20);
  client->Socket().SendText(large);
  client->Socket().SendText("450/300");
  client->Socket().SendText("*strelai");
  // 15 is the length of the two short texts, 7 + 8. Waiting for at least that many bytes lets
  // surplus text reach the comparison below instead of timing out.
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return serverReceived.size() >= large.size() + 15; }));
  EXPECT_TRUE(serverReceived == large + "450/300*strelai");
}

TEST_F(SocketsTest, ReceiveTextTakesTwoSendsInOneRead) {
  std::vector<std::string> reads;
  // Replaces the fixture's handler, so serverReceived stays empty and each read is kept apart.
  server.OnClientRead = [&](TCustomWinSocket& c) { reads.push_back(c.ReceiveText()); };
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  client->Socket().SendText("450/300");
  client->Socket().SendText("*strelai");
  // Gives both texts time to arrive before the server's first look, so that one read can find them
  // together.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(PollUntil({&server}, [&] { return !reads.empty(); }));
  EXPECT_EQ(reads, std::vector<std::string>{"450/300*strelai"});
}

TEST_F(SocketsTest, ReadEventWaitsUntilTheTextIsTaken) {
  int events = 0;
  // Leaves the text untaken on purpose. A handler that called ReceiveText would allow the next
  // event at once.
  server.OnClientRead = [&](TCustomWinSocket&) { ++events; };
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  client->Socket().SendText("450/300");
  ASSERT_TRUE(PollUntil({&server}, [&] { return events == 1; }));
  // Twenty passes with the text still waiting must not repeat the event; taking the text below is
  // what allows the second one.
  for (int pass = 0; pass < 20; ++pass) {
    server.Poll();
  }
  EXPECT_EQ(events, 1);
  EXPECT_EQ(server.Connections(0)->ReceiveText(), "450/300");
  client->Socket().SendText("*strelai");
  ASSERT_TRUE(PollUntil({&server}, [&] { return events == 2; }));
  EXPECT_EQ(server.Connections(0)->ReceiveText(), "*strelai");
}

TEST_F(SocketsTest, ClientLeavingShrinksTheServerList) {
  std::string firstReceived;
  std::string secondReceived;
  auto first = Connect("127.0.0.1", firstReceived);
  auto second = Connect("::1", secondReceived);
  ASSERT_EQ(server.ActiveConnections(), 2);
  // Kept to show that the survivor remains the same object when its index drops from 1 to 0.
  TCustomWinSocket* secondConnection = server.Connections(1);
  first->SetActive(false);
  ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 1; }));
  EXPECT_EQ(server.ActiveConnections(), 1);
  EXPECT_EQ(server.Connections(0), secondConnection);
  EXPECT_EQ(server.Connections(1), nullptr);
  EXPECT_TRUE(server.Active());
}

TEST_F(SocketsTest, ServerClosingMakesTheClientInactive) {
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  int clientDisconnects = 0;
  client->OnDisconnect = [&] { ++clientDisconnects; };
  // Closing empties the list at once, without a poll; the client learns of it only in its own
  // polling below.
  server.SetActive(false);
  EXPECT_FALSE(server.Active());
  EXPECT_EQ(server.ActiveConnections(), 0);
  ASSERT_TRUE(PollUntil({client.get()}, [&] { return clientDisconnects == 1; }));
  EXPECT_FALSE(client->Active());
  EXPECT_FALSE(client->Socket().Connected());
}

TEST_F(SocketsTest, HalfClosedPeerIsReadToTheEndThenDropped) {
  SocketFd peer = RawConnect(port);
  ASSERT_TRUE(PollUntil({&server}, [&] { return connected.size() == 1; }));
  // The text and the end of the stream can both be waiting when the server next polls, so it has
  // to deliver the text before it reports the disconnect.
  ASSERT_EQ(::send(peer.Get(), "disconnect", 10, 0), 10);
  ::shutdown(peer.Get(), SHUT_WR);
  ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 1; }));
  EXPECT_EQ(serverReceived, "disconnect");
  EXPECT_EQ(server.ActiveConnections(), 0);
}

TEST_F(SocketsTest, PeerThatConnectsAndVanishesLeavesNoTrace) {
  for (int i = 0; i < 5; ++i) {
    // The returned socket is a temporary, closed at the end of this statement, before the server
    // has polled at all. Each connection must still give one connect and one disconnect event.
    RawConnect(port);
  }
  ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 5; }));
  EXPECT_EQ(connected.size(), 5u);
  EXPECT_EQ(server.ActiveConnections(), 0);
}

TEST_F(SocketsTest, ResetConnectionIsReportedAndRemoved) {
  SocketFd peer = RawConnect(port);
  ASSERT_TRUE(PollUntil({&server}, [&] { return connected.size() == 1; }));
  Reset(peer);
  // 104 is ECONNRESET on Linux. Poll throws it, yet the connection must already be off the list
  // and its disconnect counted once.
  EXPECT_EQ(PollUntilError({&server}), "Asynchronous socket error 104");
  EXPECT_EQ(server.ActiveConnections(), 0);
  EXPECT_EQ(disconnects, 1);
  // The server is sound afterwards: the next client is taken as usual.
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  EXPECT_EQ(server.ActiveConnections(), 1);
}

TEST_F(SocketsTest, SendToAResetPeerFailsAndClosesTheConnection) {
  SocketFd peer = RawConnect(port);
  ASSERT_TRUE(PollUntil({&server}, [&] { return connected.size() == 1; }));
  Reset(peer);
  // Lets the reset arrive first; a send that overtook it could succeed.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  TCustomWinSocket& connection = *server.Connections(0);
  try {
    connection.SendText("450/300");
    // A second send, in case the first is still accepted. Either may throw, and the checks below
    // fit both.
    connection.SendText("*strelai");
    FAIL() << "send to a reset peer succeeded";
  } catch (const PlatformError& e) {
    // Only the two ends are compared, because the error in the middle can depend on which send
    // failed.
    EXPECT_TRUE(StartsWith(e.what(), "Windows socket error: ")) << e.what();
    EXPECT_TRUE(EndsWith(e.what(), "on API 'send'")) << e.what();
  }
  EXPECT_FALSE(connection.Connected());
  EXPECT_EQ(server.ActiveConnections(), 0);
  // The connection has left the list but is still used through the reference, so it must stay
  // alive until the server polls again. Once closed, it ignores sends and reads as empty.
  EXPECT_NO_THROW(connection.SendText("disconnect"));
  EXPECT_EQ(connection.ReceiveText(), "");
  ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 1; }));
}

TEST_F(SocketsTest, TextBeforeAResetIsReadAndTheReplyFailsWithoutASignal) {
  SocketFd peer = RawConnect(port);
  ASSERT_TRUE(PollUntil({&server}, [&] { return connected.size() == 1; }));
  ASSERT_EQ(::send(peer.Get(), "disconnect", 10, 0), 10);
  Reset(peer);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  TCustomWinSocket& connection = *server.Connections(0);
  EXPECT_EQ(connection.ReceiveText(), "disconnect");
  // The failure must come as an exception: writing to a broken connection can raise SIGPIPE, which
  // by default ends the process.
  EXPECT_THROW(connection.SendText("disconnect"), PlatformError);
  EXPECT_FALSE(connection.Connected());
}

TEST_F(SocketsTest, ClientReportsAResetFromTheServer) {
  // A raw listener replaces the fixture's server so that the test holds the accepting end and can
  // reset it.
  SocketFd listener(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::listen(listener.Get(), 1), 0);
  socklen_t length = sizeof(address);
  // The address was bound with port 0, so the port actually given has to be read back before the
  // client can use it.
  getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &length);
  auto client = Client("127.0.0.1");
  client->Port = ntohs(address.sin_port);
  int clientDisconnects = 0;
  client->OnDisconnect = [&] { ++clientDisconnects; };
  client->SetActive(true);
  ASSERT_TRUE(PollUntil({client.get()}, [&] { return client->Socket().Connected(); }));
  // Does not block: the client is already connected, so its connection waits in the listen queue.
  SocketFd peer(::accept(listener.Get(), nullptr, nullptr));
  Reset(peer);
  EXPECT_EQ(PollUntilError({client.get()}), "Asynchronous socket error 104");
  EXPECT_EQ(clientDisconnects, 1);
  EXPECT_FALSE(client->Active());
  EXPECT_FALSE(client->Socket().Connected());
}

TEST_F(SocketsTest, ConnectionClosedOnTheServerSideEndsTheClient) {
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  int clientDisconnects = 0;
  client->OnDisconnect = [&] { ++clientDisconnects; };
  server.Connections(0)->Close();
  EXPECT_EQ(server.ActiveConnections(), 0);
  // The list shrinks inside Close, but the events are awaited on both sides, so both sockets are
  // polled.
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return clientDisconnects == 1 && disconnects == 1; }));
  EXPECT_FALSE(client->Active());
}

class SocketsRefusedTest : public SocketsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SocketsRefusedTest, ConnectToAClosedPortFailsAndLeavesTheClientInactive) {
  // Frees the port that SetUp obtained, which gives a port number with no listener behind it.
  server.SetActive(false);
  auto client = Client(GetParam());
  // Must not throw: the refusal shows up only in polling, as 111, which is ECONNREFUSED on Linux.
  client->SetActive(true);
  EXPECT_EQ(PollUntilError({client.get()}), "Asynchronous socket error 111");
  EXPECT_FALSE(client->Active());
}

INSTANTIATE_TEST_SUITE_P(Loopback, SocketsRefusedTest, ::testing::Values("127.0.0.1", "::1"));

class SocketsLookupTest : public SocketsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SocketsLookupTest, UnknownHostFailsTheLookup) {
  auto client = Client(GetParam());
  client->SetActive(true);
  // Activation itself passes even for a bad name; the lookup error is thrown from a later poll.
  const std::string error = PollUntilError({client.get()});
  EXPECT_TRUE(StartsWith(error, "Windows socket error: ")) << error;
  EXPECT_TRUE(EndsWith(error, ", on API 'ASync Lookup'")) << error;
  EXPECT_FALSE(client->Active());
}

INSTANTIATE_TEST_SUITE_P(Names, SocketsLookupTest, ::testing::Values("", "bad host!", "::1::2"));

TEST_F(SocketsTest, LookupDroppedMidwayIsHarmless) {
  // Each client is destroyed at the end of its pass, right after starting a lookup and without one
  // poll.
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
  client->SetActive(true);
  // A late failure from the stopped lookup would be thrown out of this wait and fail the test.
  EXPECT_TRUE(PollUntil({client.get(), &server}, [&] { return client->Socket().Connected(); }));
}

TEST_F(SocketsTest, PortInUseFailsTheBindAndLeavesTheServerInactive) {
  TServerSocket second(app);
  second.Port = port;
  try {
    // Unlike a failed connect, a failed bind is thrown from SetActive itself, before any polling.
    second.SetActive(true);
    FAIL() << "second listener on one port";
  } catch (const PlatformError& e) {
    EXPECT_STREQ(e.what(), "Windows socket error: Address already in use (98), on API 'bind'");
  }
  EXPECT_FALSE(second.Active());
  EXPECT_EQ(second.LocalPort(), 0);
  EXPECT_TRUE(server.Active());
}

TEST_F(SocketsTest, SingleClientRefusesLaterClientsWhileTheFirstGoesOn) {
  // Set while the server already listens, so it has to take effect for connections accepted from
  // now on.
  server.SingleClient = true;
  std::string firstReceived;
  auto first = Connect("127.0.0.1", firstReceived);
  auto second = Client("127.0.0.1");
  int secondDisconnects = 0;
  second->OnDisconnect = [&] { ++secondDisconnects; };
  second->SetActive(true);
  ASSERT_TRUE(PollUntil({first.get(), second.get(), &server}, [&] { return secondDisconnects == 1; }));
  EXPECT_FALSE(second->Active());
  // The refused client must raise neither a connect nor a disconnect event on the server; it sees
  // only its own disconnect.
  EXPECT_EQ(connected.size(), 1u);
  EXPECT_EQ(disconnects, 0);
  EXPECT_EQ(server.ActiveConnections(), 1);
  first->Socket().SendText("450/300");
  ASSERT_TRUE(PollUntil({first.get(), &server}, [&] { return serverReceived == "450/300"; }));
  server.Connections(0)->SendText("*strelai");
  ASSERT_TRUE(PollUntil({first.get(), &server}, [&] { return firstReceived == "*strelai"; }));
}

TEST_F(SocketsTest, HandlerMayCloseTheServerMidPass) {
  std::string firstReceived;
  std::string secondReceived;
  auto first = Connect("127.0.0.1", firstReceived);
  auto second = Connect("127.0.0.1", secondReceived);
  int reads = 0;
  server.OnClientRead = [&](TCustomWinSocket&) {
    ++reads;
    // Closes all connections from inside the pass that is going through them. The pass must then
    // stop, without touching a closed connection or delivering the second text.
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

TEST_F(SocketsTest, ComponentsRunFromTheApplicationLoopUntilDestroyed) {
  std::vector<std::string> reports;
  app.OnReport = [&](const std::string& message) { reports.push_back(message); };
  // Calls no Poll itself: the components must be reached through the application's message loop.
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
  // The application must forget the client here, or its next pass would call a destroyed object.
  client.reset();
  ASSERT_TRUE(runUntil([&] { return disconnects == 1; }));
  auto refused = Client("127.0.0.1");
  server.SetActive(false);
  refused->SetActive(true);
  ASSERT_TRUE(runUntil([&] { return !reports.empty(); }));
  // In the message loop the error arrives as a report instead of an exception, and exactly once.
  EXPECT_EQ(reports, std::vector<std::string>{"Asynchronous socket error 111"});
}

TEST_F(SocketsTest, UnconnectedClientSendsAndReadsNothing) {
  auto client = Client("127.0.0.1");
  EXPECT_NO_THROW(client->Socket().SendText("450/300"));
  EXPECT_EQ(client->Socket().ReceiveText(), "");
  // Active but never polled, so the connection is not yet established; sending and reading must be
  // as harmless as before activation.
  client->SetActive(true);
  EXPECT_NO_THROW(client->Socket().SendText("450/300"));
  EXPECT_EQ(client->Socket().ReceiveText(), "");
}

}  // namespace
