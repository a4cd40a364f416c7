#pragma once
// A host name lookup run on a worker thread, so the main loop never waits for a name server.

#include <sys/socket.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SocketAddress {
  sockaddr_storage address{};
  socklen_t length = 0;
  int family = AF_UNSPEC;
};

struct SocketLookupResult {
  int code = 0;         // getaddrinfo's result; 0 on success
  int systemError = 0;  // errno when code is EAI_SYSTEM
  std::vector<SocketAddress> addresses;
};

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
