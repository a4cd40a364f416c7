#include "platform/net/TServerSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/net/SocketConnection.h"
#include "platform/net/SocketError.h"

struct TServerSocket::Impl {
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

// A non-blocking listener on every local address: IPv6 taking IPv4 as well where the system has it.
SocketFd OpenListener(int port) {
  SocketFd fd(::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  const int off = 0;
  const bool dualStack = fd.Valid() && setsockopt(fd.Get(), IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off)) == 0;
  if (!dualStack) {
    fd = SocketFd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) {
      throw SocketCallError(errno, "socket");
    }
  }
  const int on = 1;
  setsockopt(fd.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  int bound = 0;
  if (dualStack) {
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_any;
    address.sin6_port = htons(static_cast<std::uint16_t>(port));
    bound = ::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  } else {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    bound = ::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  }
  if (bound != 0) {
    throw SocketCallError(errno, "bind");
  }
  if (::listen(fd.Get(), SOMAXCONN) != 0) {
    throw SocketCallError(errno, "listen");
  }
  return fd;
}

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
    impl_->listener = OpenListener(Port);
  } else {
    impl_->listener.Reset();
    impl_->waiting.Reset();
    impl_->connections.clear();
  }
}

int TServerSocket::LocalPort() const {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (!Active() || getsockname(impl_->listener.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 0;
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
  }
  return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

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
  std::vector<pollfd> watched{{server.listener.Get(), POLLIN, 0}};
  for (TCustomWinSocket* connection : open) {
    watched.push_back({connection->impl().fd.Get(), connection->impl().PollEvents(), 0});
  }
  if (::poll(watched.data(), watched.size(), 0) <= 0) {
    return;
  }
  if ((watched[0].revents & POLLIN) != 0 && !Accept(generation)) {
    return;
  }
  for (std::size_t i = 0; i < open.size(); ++i) {
    // A handler earlier in this pass may have closed it; the next pass removes it.
    if (open[i]->Connected() && !Serve(*open[i], watched[i + 1].revents, generation)) {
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
    SocketFd accepted(::accept4(server.listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!accepted.Valid()) {
      // A client that gave up before it was accepted leaves nothing to accept; try the next one.
      if (errno == ECONNABORTED || errno == EINTR) {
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
  auto connection = std::make_unique<TCustomWinSocket>(-1);
  connection->impl().Adopt(std::move(accepted));
  TCustomWinSocket& added = *impl_->connections.emplace_back(std::move(connection));
  if (OnClientConnect) {
    OnClientConnect(added);
  }
  return impl_->generation == generation;
}

bool TServerSocket::Serve(TCustomWinSocket& connection, short revents, std::uint64_t generation) {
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
  return connection.impl().Serve(revents, read, closed);
}

bool TServerSocket::Disconnect(TCustomWinSocket& connection, std::uint64_t generation) {
  const std::unique_ptr<TCustomWinSocket> gone = impl_->Take(&connection);
  if (OnClientDisconnect) {
    OnClientDisconnect(*gone);
  }
  return impl_->generation == generation;
}
