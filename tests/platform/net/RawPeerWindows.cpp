#include <winsock2.h>

#include <ws2tcpip.h>

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/net/SocketSystem.h"
#include "tests/platform/net/RawPeer.h"

namespace socket_test {

const int kRefusedError = WSAECONNREFUSED;

namespace {

// Wine names itself in its ntdll.
bool UnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

}  // namespace

// Wine reads a reset as an orderly close (recv gives 0 and no error is pending), where Windows
// says WSAECONNRESET.
std::string ResetReport() { return UnderWine() ? "" : "Asynchronous socket error " + std::to_string(WSAECONNRESET); }

// Windows's lookup takes an empty name for this machine.
std::vector<const char*> UnknownHosts() { return {"bad host!", "::1::2"}; }

// Winsock's poll has no flag for it; under Wine a close behind unread text shows only once the
// text is read.
bool ClosesBehindTextSeen() { return false; }

// The system's words, in the user's language.
std::string AddressInUseText() {
  return "Windows socket error: " + SocketErrorMessage(WSAEADDRINUSE) + " (10048), on API 'bind'";
}

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<u_short>(port));
  return address;
}

SOCKET Native(const SocketFd& socket) { return static_cast<SOCKET>(socket.Get()); }

SocketFd Adopt(SOCKET socket) {
  return SocketFd(socket == INVALID_SOCKET ? kNoSocket : static_cast<SocketHandle>(socket));
}

}  // namespace

SocketFd RawConnect(int port) {
  SocketFd peer = Adopt(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
  const sockaddr_in address = Loopback(port);
  EXPECT_EQ(::connect(Native(peer), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  return peer;
}

void Reset(SocketFd& peer) {
  const linger abort{1, 0};
  setsockopt(Native(peer), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&abort), sizeof(abort));
  peer.Reset();
}

void HalfClose(SocketFd& peer) { ::shutdown(Native(peer), SD_SEND); }

bool RawSend(SocketFd& peer, std::string_view text) {
  return ::send(Native(peer), text.data(), static_cast<int>(text.size()), 0) == static_cast<int>(text.size());
}

std::string RawReceive(SocketFd& peer, std::size_t count) {
  std::string text(count, '\0');
  const int got = ::recv(Native(peer), text.data(), static_cast<int>(count), MSG_WAITALL);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

SocketFd RawListen(int& port) {
  SocketFd listener = Adopt(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
  sockaddr_in address = Loopback(0);
  ::bind(Native(listener), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  ::listen(Native(listener), 1);
  int length = sizeof(address);
  getsockname(Native(listener), reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return listener;
}

SocketFd RawAccept(SocketFd& listener) { return Adopt(::accept(Native(listener), nullptr, nullptr)); }

}  // namespace socket_test
