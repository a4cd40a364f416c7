/*
 * Resolves a host on a detached thread and leaves the result in a mutex-guarded slot that the
 * owner polls with Take. The worker and the owner each hold a reference to that slot, so it lives
 * until the later of them is done.
 */
#include "platform/net/SocketLookup.h"

#include <netdb.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

struct SocketLookup::Shared {
  std::mutex mutex;
  std::optional<SocketLookupResult> result;
};

namespace {

SocketLookupResult Resolve(const std::string& host, const std::string& service) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* list = nullptr;
  SocketLookupResult result;
  result.code = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
  // Read at once, before another call can change errno; it has meaning only with EAI_SYSTEM.
  result.systemError = errno;
  if (result.code != 0) {
    return result;
  }
  for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
    // A longer address would overflow the fixed storage in the copy below.
    if (entry->ai_addrlen > sizeof(sockaddr_storage)) {
      continue;
    }
    SocketAddress address;
    std::memcpy(&address.address, entry->ai_addr, entry->ai_addrlen);
    address.length = entry->ai_addrlen;
    address.family = entry->ai_family;
    result.addresses.push_back(address);
  }
  freeaddrinfo(list);
  return result;
}

}  // namespace

SocketLookup::SocketLookup(const std::string& host, int port) : shared_(std::make_shared<Shared>()) {
  // Detached, not joined: a slow name server must not stall the owner's destruction.
  std::thread([shared = shared_, host, service = std::to_string(port)] {
    SocketLookupResult result = Resolve(host, service);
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
