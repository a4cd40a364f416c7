#pragma once
// What the socket tests share: a listening server on a free port that records its events, polling
// until a condition holds or an error is thrown, and plain blocking sockets in the role of a peer.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/loop/Application.h"
#include "platform/net/SocketFd.h"
#include "platform/net/TClientSocket.h"
#include "platform/net/TServerSocket.h"
#include "tests/platform/net/RawPeer.h"

namespace socket_test {

inline constexpr auto kDeadline = std::chrono::seconds(5);

// Polls the sockets until done() holds or the deadline passes; false on timeout.
inline bool PollUntil(std::initializer_list<LoopClient*> sockets, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kDeadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) {
      return false;
    }
    for (LoopClient* socket : sockets) {
      socket->Poll(LoopClock::now());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Polls until one of the sockets throws; the error's text, or "" on timeout.
inline std::string PollUntilError(std::initializer_list<LoopClient*> sockets) {
  try {
    PollUntil(sockets, [] { return false; });
  } catch (const PlatformError& e) {
    return e.what();
  }
  return "";
}

inline bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

inline bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Text that shows any lost, doubled or reordered byte.
inline std::string Pattern(std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    text[i] = static_cast<char>('!' + (i * 7 + i / 251) % 90);
  }
  return text;
}

// A listening server on a free port that records its events.
class SocketFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Port = 0;
    server.SetActive(true);
    port = server.LocalPort();
    ASSERT_NE(port, 0);
    server.OnClientConnect = [this](TCustomWinSocket& c) { connected.push_back(&c); };
    server.OnClientRead = [this](TCustomWinSocket& c) { serverReceived += c.ReceiveText(); };
    server.OnClientDisconnect = [this](TCustomWinSocket&) { ++disconnects; };
  }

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
    client->OnRead = [raw, &received] { received += raw->Socket().ReceiveText(); };
    const std::size_t before = connected.size();
    client->SetActive(true);
    EXPECT_TRUE(PollUntil({raw, &server}, [&] { return raw->Socket().Connected() && connected.size() > before; }));
    return client;
  }

  TApplication app;
  TServerSocket server{app};
  int port = 0;
  std::vector<TCustomWinSocket*> connected;
  std::string serverReceived;
  int disconnects = 0;
};

}  // namespace socket_test
