#include "platform/net/TServerSocket.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/SocketConnection.h"
#include "platform/net/SocketError.h"

struct TServerSocket::Impl {
  SocketSystemUse system;
  SocketFd listener;
  std::vector<std::unique_ptr<TCustomWinSocket>> connections;
  // With one client: a newcomer accepted while the seated peer's close was still to be handled. It
  // takes the seat once that peer's last text and its disconnect event are through.
  SocketFd waiting;
  // Changes whenever the server opens or closes, so a pass notices a handler did either.
  std::uint64_t generation = 0;

  // The connections as they stand, safe to walk while handlers change the list.
  std::vector<TCustomWinSocket*> Snapshot() const {
    std::vector<TCustomWinSocket*> snapshot;
    for (const auto& connection : connections) {
      snapshot.push_back(connection.get());
    }
    return snapshot;
  }

  std::unique_ptr<TCustomWinSocket> Take(TCustomWinSocket* connection) {
    const auto found = std::find_if(connections.begin(), connections.end(),
                                    [connection](const auto& entry) { return entry.get() == connection; });
    std::unique_ptr<TCustomWinSocket> taken = std::move(*found);
    connections.erase(found);
    return taken;
  }
};

namespace {

// Clients taken per pass, so a stream of connecting peers cannot hold up the loop.
constexpr int kAcceptsPerPass = 64;

}  // namespace

TServerSocket::TServerSocket(EventLoop& loop) : loop_(loop), impl_(std::make_unique<Impl>()) { loop_.Attach(*this); }

TServerSocket::~TServerSocket() { loop_.Detach(*this); }

bool TServerSocket::Active() const { return impl_->listener.Valid(); }

void TServerSocket::SetActive(bool active) {
  if (active == Active()) {
    return;
  }
  ++impl_->generation;
  if (active) {
    int error = 0;
    std::string api;
    impl_->listener = SocketFd(OpenListener(Port, error, api));
    if (!impl_->listener.Valid()) {
      throw SocketCallError(error, api);
    }
  } else {
    impl_->listener.Reset();
    impl_->waiting.Reset();
    impl_->connections.clear();
  }
}

int TServerSocket::LocalPort() const { return Active() ? ::LocalPort(impl_->listener.Get()) : 0; }

int TServerSocket::ActiveConnections() const {
  return static_cast<int>(std::count_if(impl_->connections.begin(), impl_->connections.end(),
                                        [](const auto& connection) { return connection->Connected(); }));
}

TCustomWinSocket* TServerSocket::Connections(int index) {
  for (const auto& connection : impl_->connections) {
    if (connection->Connected() && index-- == 0) {
      return connection.get();
    }
  }
  return nullptr;
}

void TServerSocket::Poll(LoopClock::time_point) {
  Impl& server = *impl_;
  if (!server.listener.Valid()) {
    return;
  }
  const std::uint64_t generation = server.generation;
  if (!DropClosed(generation) || !SeatWaiting(generation)) {
    return;
  }
  const std::vector<TCustomWinSocket*> open = server.Snapshot();
  std::vector<SocketPoll> watched{{.socket = server.listener.Get()}};
  for (TCustomWinSocket* connection : open) {
    watched.push_back(connection->impl().PollFor());
  }
  if (!PollSockets(watched)) {
    return;
  }
  if (watched[0].readable && !Accept(generation)) {
    return;
  }
  for (std::size_t i = 0; i < open.size(); ++i) {
    // A handler earlier in this pass may have closed it; the next pass removes it.
    if (open[i]->Connected() && !Serve(*open[i], watched[i + 1], generation)) {
      return;
    }
  }
}

bool TServerSocket::DropClosed(std::uint64_t generation) {
  for (TCustomWinSocket* connection : impl_->Snapshot()) {
    if (!connection->Connected() && !Disconnect(*connection, generation)) {
      return false;
    }
  }
  return true;
}

bool TServerSocket::Accept(std::uint64_t generation) {
  Impl& server = *impl_;
  for (int accepts = 0; accepts < kAcceptsPerPass; ++accepts) {
    int error = 0;
    SocketFd accepted(AcceptClient(server.listener.Get(), error));
    if (!accepted.Valid()) {
      // A client that gave up before it was accepted leaves nothing to accept; try the next one.
      if (error == kSocketAcceptAborted || Interrupted(error)) {
        continue;
      }
      // Nothing waiting, or out of descriptors: the client stays queued for a later pass.
      break;
    }
    if (SingleClient && ActiveConnections() > 0) {
      // A client that reconnects at once may come in before its old connection's close has been
      // handled: it waits for the seat. Anyone else is refused by closing it.
      if (!server.waiting.Valid() && Connections(0)->impl().PeerLeft()) {
        server.waiting = std::move(accepted);
      }
      continue;
    }
    if (!Add(std::move(accepted), generation)) {
      return false;
    }
  }
  return true;
}

bool TServerSocket::SeatWaiting(std::uint64_t generation) {
  if (!impl_->waiting.Valid() || ActiveConnections() > 0) {
    return true;
  }
  return Add(std::move(impl_->waiting), generation);
}

bool TServerSocket::Add(SocketFd accepted, std::uint64_t generation) {
  auto connection = std::make_unique<TCustomWinSocket>();
  connection->impl().Adopt(std::move(accepted));
  TCustomWinSocket& added = *impl_->connections.emplace_back(std::move(connection));
  if (OnClientConnect) {
    OnClientConnect(added);
  }
  return impl_->generation == generation;
}

bool TServerSocket::Serve(TCustomWinSocket& connection, const SocketPoll& polled, std::uint64_t generation) {
  const auto read = [&] {
    if (OnClientRead) {
      OnClientRead(connection);
    }
    return impl_->generation == generation;
  };
  const auto closed = [&] {
    connection.Close();
    return Disconnect(connection, generation);
  };
  return connection.impl().Serve(polled, read, closed);
}

bool TServerSocket::Disconnect(TCustomWinSocket& connection, std::uint64_t generation) {
  const std::unique_ptr<TCustomWinSocket> gone = impl_->Take(&connection);
  if (OnClientDisconnect) {
    OnClientDisconnect(*gone);
  }
  return impl_->generation == generation;
}
