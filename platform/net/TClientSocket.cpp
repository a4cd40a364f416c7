#include "platform/net/TClientSocket.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/net/SocketConnection.h"
#include "platform/net/SocketError.h"
#include "platform/net/SocketLookup.h"

namespace {

using Clock = std::chrono::steady_clock;

// A host that drops connection attempts instead of refusing them would keep the system retrying
// for minutes. The join gives up after this long, with "Asynchronous socket error 110", shared
// out among the addresses still to try, so one that never answers leaves time for the next.
constexpr Clock::duration kJoinTimeout = std::chrono::seconds(15);

}  // namespace

struct TClientSocket::Impl {
  SocketSystemUse system;
  enum class Phase { Idle, LookingUp, Connecting, Connected };
  Phase phase = Phase::Idle;
  std::optional<SocketLookup> lookup;
  // The addresses still to try, from next on, and the attempt under way with its deadline.
  std::vector<SocketAddress> addresses;
  std::size_t next = 0;
  SocketFd connecting;
  Clock::time_point joinDeadline;
  Clock::time_point attemptDeadline;
  TCustomWinSocket socket;

  // Works from any phase, since each resource may already be empty. A lookup still running is
  // merely let go.
  void Reset() {
    phase = Phase::Idle;
    lookup.reset();
    addresses.clear();
    next = 0;
    connecting.Reset();
    socket.Close();
  }
};

TClientSocket::TClientSocket(EventLoop& loop) : loop_(loop), impl_(std::make_unique<Impl>()) { loop_.Attach(*this); }

TClientSocket::~TClientSocket() { loop_.Detach(*this); }

bool TClientSocket::Active() const {
  switch (impl_->phase) {
    case Impl::Phase::Idle:
      return false;
    case Impl::Phase::Connected:
      // A socket closed since the last pass already counts as inactive, although the phase changes
      // only when Serve notices.
      return impl_->socket.Connected();
    default:
      return true;
  }
}

void TClientSocket::SetActive(bool active) {
  // Activating during a lookup or an attempt therefore does not restart it.
  if (active == Active()) {
    return;
  }
  impl_->Reset();
  if (active) {
    impl_->lookup.emplace(Host, Port);
    impl_->phase = Impl::Phase::LookingUp;
  }
}

TCustomWinSocket& TClientSocket::Socket() { return impl_->socket; }

void TClientSocket::Poll(LoopClock::time_point) {
  switch (impl_->phase) {
    case Impl::Phase::Idle:
      return;
    case Impl::Phase::LookingUp:
      LookupProgress();
      return;
    case Impl::Phase::Connecting:
      ConnectProgress();
      return;
    case Impl::Phase::Connected:
      Serve();
      return;
  }
}

void TClientSocket::LookupProgress() {
  Impl& client = *impl_;
  std::optional<SocketLookupResult> result = client.lookup->Take();
  if (!result) {
    return;
  }
  client.lookup.reset();
  if (result->code != 0) {
    client.Reset();
    throw SocketLookupError(result->code, result->systemError);
  }
  client.addresses = std::move(result->addresses);
  client.next = 0;
  client.joinDeadline = Clock::now() + kJoinTimeout;
  // The error only stands if the lookup gave no address at all.
  ConnectNext(kSocketNoAddress);
}

void TClientSocket::ConnectNext(int error) {
  Impl& client = *impl_;
  while (client.next < client.addresses.size()) {
    const SocketAddress& address = client.addresses[client.next++];
    client.connecting = SocketFd(OpenStreamSocket(address.family, error));
    if (!client.connecting.Valid()) {
      continue;
    }
    const int started = StartConnect(client.connecting.Get(), address);
    if (started == 0) {
      Established();
      return;
    }
    if (started < 0) {
      const auto attempts = static_cast<Clock::rep>(client.addresses.size() - client.next + 1);
      const Clock::time_point now = Clock::now();
      client.attemptDeadline = now + std::max(client.joinDeadline - now, Clock::duration::zero()) / attempts;
      client.phase = Impl::Phase::Connecting;
      return;
    }
    error = started;
  }
  client.Reset();
  throw SocketEventError(error);
}

void TClientSocket::ConnectProgress() {
  Impl& client = *impl_;
  const int result = ConnectResult(client.connecting.Get());
  if (result == 0) {
    Established();
  } else if (result > 0) {
    client.connecting.Reset();
    ConnectNext(result);
  } else if (Clock::now() >= client.attemptDeadline) {
    client.connecting.Reset();
    ConnectNext(kSocketTimedOut);
  }
}

void TClientSocket::Established() {
  Impl& client = *impl_;
  client.socket.impl().Adopt(std::move(client.connecting));
  // ConnectNext holds a reference into this list, so it must return straight after this call.
  client.addresses.clear();
  // Set before OnConnect, so that the handler finds the client connected.
  client.phase = Impl::Phase::Connected;
  if (OnConnect) {
    OnConnect();
  }
}

void TClientSocket::Serve() {
  // Closed by a failed call or by Close since the last pass.
  if (!impl_->socket.Connected()) {
    Closed();
    return;
  }
  SocketConnection& socket = impl_->socket.impl();
  SocketPoll polled = socket.PollFor();
  if (!PollSockets({&polled, 1})) {
    return;
  }
  const auto read = [this] {
    if (OnRead) {
      OnRead();
    }
    return true;
  };
  const auto closed = [this] {
    Closed();
    return true;
  };
  socket.Serve(polled, read, closed);
}

void TClientSocket::Closed() {
  // Reset comes first, so a new join started in OnDisconnect is not wiped out.
  impl_->Reset();
  if (OnDisconnect) {
    OnDisconnect();
  }
}
