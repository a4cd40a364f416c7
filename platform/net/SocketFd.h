#pragma once
// Ownership of one socket: closed exactly once, when its owner lets go of it.

#include <utility>

#include "platform/net/SocketSystem.h"

class SocketFd {
 public:
  SocketFd() = default;
  explicit SocketFd(SocketHandle socket) : socket_(socket) {}
  ~SocketFd() { Reset(); }
  SocketFd(SocketFd&& other) noexcept : socket_(std::exchange(other.socket_, kNoSocket)) {}
  SocketFd& operator=(SocketFd&& other) noexcept {
    if (this != &other) {
      Reset();
      socket_ = std::exchange(other.socket_, kNoSocket);
    }
    return *this;
  }
  SocketFd(const SocketFd&) = delete;
  SocketFd& operator=(const SocketFd&) = delete;

  SocketHandle Get() const { return socket_; }
  bool Valid() const { return socket_ != kNoSocket; }
  // The error pending on the socket (which reading clears), or 0.
  int PendingError() const { return PendingSocketError(socket_); }
  void Reset() {
    if (socket_ != kNoSocket) {
      CloseSocket(socket_);
      socket_ = kNoSocket;
    }
  }

 private:
  SocketHandle socket_ = kNoSocket;
};
