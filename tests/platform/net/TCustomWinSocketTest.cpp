/*
 * Tests the connection object that client and server share: queued sending, reading, and what
 * happens once the peer is gone. Connected pairs come from the fixture, while peers that reset are
 * raw sockets. Sends are issued before anything is polled, so text that the kernel does not take
 * at once has to wait in the connection and go out during later polls.
 */
#include "platform/net/TCustomWinSocket.h"

#include <gtest/gtest.h>

#include "SocketFixture.h"

namespace {

using namespace socket_test;

class TCustomWinSocketTest : public SocketFixture {};

TEST_F(TCustomWinSocketTest, LargeTextsArriveWholeAndInOrderBothWaysAtOnce) {
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  const std::string up = Pattern(1 << 20);
  // As long as up but shifted by 13 places. That moves the pattern by 13 * 7 = 91, which is 1
  // modulo 90, so the two texts differ at every position and a mix-up of directions would show.
  const std::string down = Pattern((1 << 20) + 13).substr(13);
  // Neither side reads until both have sent: a send that waited for the peer would hang here.
  client->Socket().SendText(up);
  server.Connections(0)->SendText(down);
  ASSERT_TRUE(PollUntil({client.get(), &server},
                        [&] { return serverReceived.size() >= up.size() && clientReceived.size() >= down.size(); }));
  // EXPECT_TRUE on the comparison keeps a failure from printing megabytes of text.
  EXPECT_TRUE(serverReceived == up);
  EXPECT_TRUE(clientReceived == down);
}

TEST_F(TCustomWinSocketTest, SendsQueuedBehindALargeTextKeepTheirOrder) {
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  const std::string large = Pattern(4 << 20);
  client->Socket().SendText(large);
  client->Socket().SendText("450/300");
  client->Socket().SendText("*strelai");
  // 15 is the length of the two short texts, 7 + 8.
  ASSERT_TRUE(PollUntil({client.get(), &server}, [&] { return serverReceived.size() >= large.size() + 15; }));
  EXPECT_TRUE(serverReceived == large + "450/300*strelai");
}

TEST_F(TCustomWinSocketTest, ReceiveTextTakesTwoSendsInOneRead) {
  std::vector<std::string> reads;
  server.OnClientRead = [&](TCustomWinSocket& c) { reads.push_back(c.ReceiveText()); };
  std::string clientReceived;
  auto client = Connect("127.0.0.1", clientReceived);
  client->Socket().SendText("450/300");
  client->Socket().SendText("*strelai");
  // Gives both texts time to arrive before the server's first poll, so that a single read finds
  // them together.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(PollUntil({&server}, [&] { return !reads.empty(); }));
  EXPECT_EQ(reads, std::vector<std::string>{"450/300*strelai"});
}

TEST_F(TCustomWinSocketTest, SendToAResetPeerFailsAndClosesTheConnection) {
  SocketFd peer = RawConnect(port);
  // The server must have accepted the connection before the reset, or there would be no entry to
  // send on.
  ASSERT_TRUE(PollUntil({&server}, [&] { return connected.size() == 1; }));
  Reset(peer);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // This reference is used after the server's count has dropped to 0, so the object has to outlive
  // its removal from the active connections.
  TCustomWinSocket& connection = *server.Connections(0);
  try {
    // Either send may be the one that throws; the test asks only that the failure shows by the
    // second.
    connection.SendText("450/300");
    connection.SendText("*strelai");
    FAIL() << "send to a reset peer succeeded";
  } catch (const PlatformError& e) {
    EXPECT_TRUE(StartsWith(e.what(), "Windows socket error: ")) << e.what();
    EXPECT_TRUE(EndsWith(e.what(), "on API 'send'")) << e.what();
  }
  EXPECT_FALSE(connection.Connected());
  EXPECT_EQ(server.ActiveConnections(), 0);
  // After the failure the connection behaves as an unconnected one: sending does nothing and
  // reading gives no text.
  EXPECT_NO_THROW(connection.SendText("disconnect"));
  EXPECT_EQ(connection.ReceiveText(), "");
  ASSERT_TRUE(PollUntil({&server}, [&] { return disconnects == 1; }));
}

TEST_F(TCustomWinSocketTest, TextBeforeAResetIsReadAndTheReplyFailsWithoutASignal) {
  SocketFd peer = RawConnect(port);
  ASSERT_TRUE(PollUntil({&server}, [&] { return connected.size() == 1; }));
  ASSERT_TRUE(RawSend(peer, "disconnect"));
  Reset(peer);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  TCustomWinSocket& connection = *server.Connections(0);
  // The text that came before the reset can still be read; the failure is left for the send that
  // follows.
  EXPECT_EQ(connection.ReceiveText(), "disconnect");
  EXPECT_THROW(connection.SendText("disconnect"), PlatformError);
  EXPECT_FALSE(connection.Connected());
}

TEST_F(TCustomWinSocketTest, UnconnectedClientSendsAndReadsNothing) {
  auto client = Client("127.0.0.1");
  EXPECT_NO_THROW(client->Socket().SendText("450/300"));
  EXPECT_EQ(client->Socket().ReceiveText(), "");
  client->SetActive(true);
  // The attempt has begun but was never polled, so the socket still counts as unconnected and the
  // text is dropped without an error.
  EXPECT_NO_THROW(client->Socket().SendText("450/300"));
  EXPECT_EQ(client->Socket().ReceiveText(), "");
}

}  // namespace
