#include "platform/net/SocketLookup.h"

#include <mutex>
#include <thread>
#include <utility>

struct SocketLookup::Shared {
  std::mutex mutex;
  std::optional<SocketLookupResult> result;
};

SocketLookup::SocketLookup(const std::string& host, int port) : shared_(std::make_shared<Shared>()) {
  // Detached, not joined: a slow name server must not stall the owner's destruction.
  std::thread([shared = shared_, host, port] {
    // The system's sockets stay started for the lookup, even if its owner has gone.
    const SocketSystemUse use;
    SocketLookupResult result = ResolveHost(host, port);
    const std::lock_guard lock(shared->mutex);
    shared->result = std::move(result);
  }).detach();
}

SocketLookup::~SocketLookup() = default;

std::optional<SocketLookupResult> SocketLookup::Take() {
  const std::lock_guard lock(shared_->mutex);
  // Empties the slot, so the result is handed over once; later calls return nothing, as if the
  // worker were still running.
  return std::exchange(shared_->result, std::nullopt);
}
