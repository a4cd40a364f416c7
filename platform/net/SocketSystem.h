#pragma once
// The system's sockets, the one place the socket components call them: POSIX sockets on Linux
// (SocketSystemPosix.cpp), Winsock 2 on Windows (SocketSystemWindows.cpp). Every socket is
// non-blocking. Errors are the system's own numbers (errno, WSAGetLastError), as the texts the
// player sees show them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

// A socket as the system names it: a descriptor on Linux, a SOCKET on Windows.
using SocketHandle = std::intptr_t;
inline constexpr SocketHandle kNoSocket = -1;

// The system's numbers for the errors the components raise themselves.
extern const int kSocketTimedOut;       // a connect or a link that nobody answers
extern const int kSocketNoAddress;      // a lookup that gave no address
extern const int kSocketBadHandle;      // a socket the system no longer knows
extern const int kSocketAcceptAborted;  // a client that gave up before it was accepted
// Whether a call failed only because it would have had to wait, or was interrupted.
bool WouldBlock(int error);
bool Interrupted(int error);

// Keeps the system's sockets started while one lives (WSAStartup on Windows). Each component
// holds one.
class SocketSystemUse {
 public:
  SocketSystemUse();
  ~SocketSystemUse();
  SocketSystemUse(const SocketSystemUse&) = delete;
  SocketSystemUse& operator=(const SocketSystemUse&) = delete;
};

// An address as the system's lookup gives it, with the system's own family number.
struct SocketAddress {
  std::array<std::byte, 128> bytes{};
  int length = 0;
  int family = 0;
};

struct SocketLookupResult {
  int code = 0;         // the lookup's result; 0 on success
  int systemError = 0;  // the system's error when the code says only that a system call failed
  std::vector<SocketAddress> addresses;
};

// The addresses of a lookup's answer list, any too long for a SocketAddress left out. `Entry` is
// the system's addrinfo, whose fields both systems name alike.
template <class Entry>
std::vector<SocketAddress> AddressesOf(const Entry* list) {
  std::vector<SocketAddress> addresses;
  for (const Entry* entry = list; entry != nullptr; entry = entry->ai_next) {
    SocketAddress address;
    if (entry->ai_addrlen > address.bytes.size()) continue;
    std::memcpy(address.bytes.data(), entry->ai_addr, entry->ai_addrlen);
    address.length = static_cast<int>(entry->ai_addrlen);
    address.family = entry->ai_family;
    addresses.push_back(address);
  }
  return addresses;
}

// Looks host (a name, dotted IPv4 or IPv6 address) up for TCP port; blocks.
SocketLookupResult ResolveHost(const std::string& host, int port);
// The words and the number a failed lookup is reported with.
std::string LookupErrorMessage(int code, int systemError, int& shownNumber);
// The system's own words for an error number.
std::string SocketErrorMessage(int error);

// A new TCP socket of the address family; kNoSocket, with the error, on failure.
SocketHandle OpenStreamSocket(int family, int& error);
void CloseSocket(SocketHandle socket);
// The error pending on the socket (which reading clears), or 0.
int PendingSocketError(SocketHandle socket);

// Starts connecting; 0 when connected at once, -1 while under way, else the error.
int StartConnect(SocketHandle socket, const SocketAddress& address);
// A connect under way: -1 while it still runs, 0 once connected, else the error it failed with.
int ConnectResult(SocketHandle socket);

// Readies a connection for a game: no delay for small writes, and a link that goes silent found out
// within half a minute. Each option changes only timing, never the bytes: one the system refuses
// leaves the socket as it was.
void TuneConnection(SocketHandle socket);

// One socket to poll and what came of it.
struct SocketPoll {
  SocketHandle socket = kNoSocket;
  bool wantWrite = false;  // reading is always watched
  // Results.
  bool readable = false;  // text, a close or an error waits to be read
  bool writable = false;
  bool hungUp = false;
  bool failed = false;   // an error is pending
  bool invalid = false;  // not a socket the system knows
};
// Polls without waiting; whether any socket is ready.
bool PollSockets(std::span<SocketPoll> sockets);
// Whether the peer has closed, half-closed or reset its end, though text may still wait before it.
bool PeerHasLeft(SocketHandle socket);

// Sends what the system takes now: the bytes sent, or -1 with the error.
std::ptrdiff_t SendSome(SocketHandle socket, const char* bytes, std::size_t size, int& error);
// Reads what waits (peek: leaves it waiting): the bytes read, 0 once the peer has closed, or -1
// with the error.
std::ptrdiff_t ReceiveSome(SocketHandle socket, char* bytes, std::size_t size, bool peek, int& error);

// A listener on every local address for TCP port: IPv6 taking IPv4 as well where the system has
// it. kNoSocket on failure, with the error and the call that failed ("socket", "bind", "listen").
SocketHandle OpenListener(int port, int& error, std::string& api);
// A client waiting on the listener, non-blocking; kNoSocket with the error when none is taken.
SocketHandle AcceptClient(SocketHandle listener, int& error);
// The port a socket is bound to, 0 when it has none.
int LocalPort(SocketHandle socket);
