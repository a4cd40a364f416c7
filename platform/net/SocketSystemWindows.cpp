// Winsock's headers, each building on those before it: apart, so that they keep their order.
#include <winsock2.h>

#include <ws2tcpip.h>

#include <mstcpip.h>

#include <algorithm>
#include <climits>

#include "platform/net/SocketError.h"
#include "platform/net/SocketSystem.h"

const int kSocketTimedOut = WSAETIMEDOUT;
const int kSocketNoAddress = WSAEADDRNOTAVAIL;
const int kSocketBadHandle = WSAENOTSOCK;
// Windows tells of a client that gave up before it was accepted as a reset.
const int kSocketAcceptAborted = WSAECONNRESET;

bool WouldBlock(int error) { return error == WSAEWOULDBLOCK; }
bool Interrupted(int error) { return error == WSAEINTR; }

SocketSystemUse::SocketSystemUse() {
  WSADATA data;
  if (const int error = WSAStartup(MAKEWORD(2, 2), &data); error != 0) {
    throw SocketCallError(error, "WSAStartup");
  }
}

SocketSystemUse::~SocketSystemUse() { WSACleanup(); }

namespace {

// A link that goes silent (no close, no reset) must end the battle within half a minute, as on
// Linux. While nothing is under way, the system probes after kKeepIdle of quiet and every
// kKeepInterval after, kKeepProbes times; sent bytes that stay unanswered for kUnanswered seconds
// give up. Either way the connection fails with "Asynchronous socket error 10060".
constexpr unsigned long kKeepIdleMs = 5'000;
constexpr unsigned long kKeepIntervalMs = 2'000;
constexpr DWORD kKeepProbes = 6;
constexpr DWORD kUnansweredSeconds = 12;
// ws2ipdef.h's numbers, which mingw-w64's headers lack.
constexpr int kTcpMaxRt = 5;
constexpr int kTcpKeepCount = 16;

SOCKET Native(SocketHandle socket) { return static_cast<SOCKET>(socket); }

SocketHandle Handle(SOCKET socket) { return socket == INVALID_SOCKET ? kNoSocket : static_cast<SocketHandle>(socket); }

template <typename Value>
void SetOption(SocketHandle socket, int level, int name, Value value) {
  static_cast<void>(
      setsockopt(Native(socket), level, name, reinterpret_cast<const char*>(&value), static_cast<int>(sizeof(value))));
}

// The socket made non-blocking and kept from programs the game might start; closed, with the
// error, if it cannot be.
SocketHandle NonBlockingOrClosed(SOCKET socket, int& error) {
  u_long on = 1;
  if (ioctlsocket(socket, FIONBIO, &on) != 0) {
    error = WSAGetLastError();
    closesocket(socket);
    return kNoSocket;
  }
  SetHandleInformation(reinterpret_cast<HANDLE>(socket), HANDLE_FLAG_INHERIT, 0);
  error = 0;
  return Handle(socket);
}

// The system's message in the user's language, without the full stop and line break it ends with.
std::string SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring wide(text != nullptr ? text : L"", length);
  if (text != nullptr) LocalFree(text);
  while (!wide.empty() && (wide.back() <= L' ' || wide.back() == L'.')) wide.pop_back();
  if (wide.empty()) return "Unknown error";
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

int Clamp(std::size_t size) { return static_cast<int>(std::min<std::size_t>(size, INT_MAX)); }

}  // namespace

SocketLookupResult ResolveHost(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* list = nullptr;
  SocketLookupResult result;
  result.code = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
  if (result.code != 0) {
    return result;
  }
  result.addresses = AddressesOf(list);
  freeaddrinfo(list);
  return result;
}

// Windows's lookup answers with the system's own error numbers.
std::string LookupErrorMessage(int code, int, int& shownNumber) {
  shownNumber = code;
  return SystemMessage(static_cast<DWORD>(code));
}

std::string SocketErrorMessage(int error) { return SystemMessage(static_cast<DWORD>(error)); }

SocketHandle OpenStreamSocket(int family, int& error) {
  const SOCKET socket = WSASocketW(family, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
  if (socket == INVALID_SOCKET) {
    error = WSAGetLastError();
    return kNoSocket;
  }
  return NonBlockingOrClosed(socket, error);
}

void CloseSocket(SocketHandle socket) { closesocket(Native(socket)); }

int PendingSocketError(SocketHandle socket) {
  int error = 0;
  int length = sizeof(error);
  if (getsockopt(Native(socket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) != 0) {
    return WSAGetLastError();
  }
  return error;
}

int StartConnect(SocketHandle socket, const SocketAddress& address) {
  if (connect(Native(socket), reinterpret_cast<const sockaddr*>(address.bytes.data()), address.length) == 0) {
    return 0;
  }
  const int error = WSAGetLastError();
  return error == WSAEWOULDBLOCK ? -1 : error;
}

int ConnectResult(SocketHandle socket) {
  // select, not WSAPoll, which on Windows before 10 (2004) never reports a connect that failed.
  fd_set writable;
  fd_set failed;
  FD_ZERO(&writable);
  FD_ZERO(&failed);
  FD_SET(Native(socket), &writable);
  FD_SET(Native(socket), &failed);
  timeval now{0, 0};
  if (select(0, nullptr, &writable, &failed, &now) <= 0) {
    return -1;
  }
  if (FD_ISSET(Native(socket), &failed)) {
    const int error = PendingSocketError(socket);
    return error != 0 ? error : WSAECONNREFUSED;
  }
  return 0;
}

void TuneConnection(SocketHandle socket) {
  SetOption(socket, IPPROTO_TCP, TCP_NODELAY, BOOL{TRUE});
  SetOption(socket, SOL_SOCKET, SO_KEEPALIVE, BOOL{TRUE});
  tcp_keepalive keepAlive{1, kKeepIdleMs, kKeepIntervalMs};
  DWORD returned = 0;
  static_cast<void>(WSAIoctl(Native(socket), SIO_KEEPALIVE_VALS, &keepAlive, sizeof(keepAlive), nullptr, 0, &returned,
                             nullptr, nullptr));
  // Windows 10 (1703) and later; before, the system's own ten probes.
  SetOption(socket, IPPROTO_TCP, kTcpKeepCount, kKeepProbes);
  SetOption(socket, IPPROTO_TCP, kTcpMaxRt, kUnansweredSeconds);
}

bool PollSockets(std::span<SocketPoll> sockets) {
  std::vector<WSAPOLLFD> watched;
  watched.reserve(sockets.size());
  for (const SocketPoll& socket : sockets) {
    watched.push_back({Native(socket.socket), static_cast<SHORT>(POLLRDNORM | (socket.wantWrite ? POLLWRNORM : 0)), 0});
  }
  if (WSAPoll(watched.data(), static_cast<ULONG>(watched.size()), 0) <= 0) {
    return false;
  }
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const SHORT revents = watched[i].revents;
    sockets[i].readable = (revents & POLLRDNORM) != 0;
    sockets[i].writable = (revents & POLLWRNORM) != 0;
    sockets[i].hungUp = (revents & POLLHUP) != 0;
    sockets[i].failed = (revents & POLLERR) != 0;
    sockets[i].invalid = (revents & POLLNVAL) != 0;
  }
  return true;
}

bool PeerHasLeft(SocketHandle socket) {
  WSAPOLLFD watched{Native(socket), POLLRDNORM, 0};
  return WSAPoll(&watched, 1, 0) > 0 && (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

std::ptrdiff_t SendSome(SocketHandle socket, const char* bytes, std::size_t size, int& error) {
  const int sent = send(Native(socket), bytes, Clamp(size), 0);
  error = sent == SOCKET_ERROR ? WSAGetLastError() : 0;
  return sent == SOCKET_ERROR ? -1 : sent;
}

std::ptrdiff_t ReceiveSome(SocketHandle socket, char* bytes, std::size_t size, bool peek, int& error) {
  const int got = recv(Native(socket), bytes, Clamp(size), peek ? MSG_PEEK : 0);
  error = got == SOCKET_ERROR ? WSAGetLastError() : 0;
  return got == SOCKET_ERROR ? -1 : got;
}

SocketHandle OpenListener(int port, int& error, std::string& api) {
  SOCKET socket = WSASocketW(AF_INET6, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
  const DWORD off = 0;
  const bool dualStack = socket != INVALID_SOCKET && setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY,
                                                                reinterpret_cast<const char*>(&off), sizeof(off)) == 0;
  if (!dualStack) {
    if (socket != INVALID_SOCKET) closesocket(socket);
    socket = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (socket == INVALID_SOCKET) {
      error = WSAGetLastError();
      api = "socket";
      return kNoSocket;
    }
  }
  // No SO_REUSEADDR: on Windows it would let a second host take the port from the first. A port
  // whose old connections wait out their close is free to listen on anyway.
  int bound = 0;
  if (dualStack) {
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_any;
    address.sin6_port = htons(static_cast<u_short>(port));
    bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  } else {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<u_short>(port));
    bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  }
  api = bound != 0 ? "bind" : "listen";
  if (bound != 0 || listen(socket, SOMAXCONN) != 0) {
    error = WSAGetLastError();
    closesocket(socket);
    return kNoSocket;
  }
  const SocketHandle listener = NonBlockingOrClosed(socket, error);
  if (listener == kNoSocket) api = "ioctlsocket";
  return listener;
}

SocketHandle AcceptClient(SocketHandle listener, int& error) {
  const SOCKET socket = accept(Native(listener), nullptr, nullptr);
  if (socket == INVALID_SOCKET) {
    error = WSAGetLastError();
    return kNoSocket;
  }
  // Accepted sockets take the listener's properties; made sure of all the same.
  return NonBlockingOrClosed(socket, error);
}

int LocalPort(SocketHandle socket) {
  sockaddr_storage address{};
  int length = sizeof(address);
  if (getsockname(Native(socket), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 0;
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
  }
  return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}
