#pragma once
// Plain blocking sockets in the role of a misbehaving peer, on the system's own calls (one file
// per system), and the system's numbers and words in the errors the tests expect.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/SocketFd.h"

namespace socket_test {

extern const int kRefusedError;  // a connect nobody listens for
// What a peer's reset is reported with: "Asynchronous socket error N", or "" where the system
// reads a reset as an orderly close.
std::string ResetReport();
// Host names the system's lookup finds nothing for.
std::vector<const char*> UnknownHosts();
// Whether the system tells a peer's close that waits behind unread text (Linux's POLLRDHUP), so
// that a client who says its last words and comes back at once is seated again.
bool ClosesBehindTextSeen();
// "Windows socket error: ... (N), on API 'bind'" for a port another listener holds.
std::string AddressInUseText();

// A connection to port on 127.0.0.1, made at once.
SocketFd RawConnect(int port);
// Closes with a reset instead of an orderly close.
void Reset(SocketFd& peer);
// Ends the peer's sending; it still reads.
void HalfClose(SocketFd& peer);
// Whether all of text was sent.
bool RawSend(SocketFd& peer, std::string_view text);
// Exactly `count` bytes, waiting for them; fewer when the connection ends first.
std::string RawReceive(SocketFd& peer, std::size_t count);
// A listener on 127.0.0.1 on a free port, which `port` receives.
SocketFd RawListen(int& port);
SocketFd RawAccept(SocketFd& listener);

}  // namespace socket_test
