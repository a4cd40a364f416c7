#pragma once
// A host name lookup run on a worker thread, so the main loop never waits for a name server.

#include <memory>
#include <optional>
#include <string>

#include "platform/net/SocketSystem.h"

class SocketLookup {
 public:
  // Starts looking up host (a name, dotted IPv4 or IPv6 address) for TCP port.
  SocketLookup(const std::string& host, int port);
  // Dropping the lookup before it ends is safe: the worker finishes on its own and frees its state.
  ~SocketLookup();
  SocketLookup(const SocketLookup&) = delete;
  SocketLookup& operator=(const SocketLookup&) = delete;

  // The result once the worker has finished, nothing while it still runs.
  std::optional<SocketLookupResult> Take();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};
