#pragma once
// One open TCP connection, as the socket components hand it to their handlers. Sending and
// receiving never wait. A failed call throws PlatformError
// "Windows socket error: MESSAGE (N), on API 'CALL'" and closes the connection.

#include <memory>
#include <string>

struct SocketConnection;

class TCustomWinSocket {
 public:
  // Not connected until a socket component hands it a connection.
  TCustomWinSocket();
  ~TCustomWinSocket();
  TCustomWinSocket(const TCustomWinSocket&) = delete;
  TCustomWinSocket& operator=(const TCustomWinSocket&) = delete;

  // Queues the bytes and sends what the peer takes now; never waits.
  void SendText(const std::string& text);
  // All text waiting on the connection, read at once (empty if none); at most 64 KiB per call,
  // the rest raises the read event again.
  std::string ReceiveText();
  bool Connected() const;
  void Close();

  // The system's descriptor, for tests that end the connection from outside; -1 when closed.
  int SocketHandle() const;

 private:
  friend class TClientSocket;
  friend class TServerSocket;
  // The descriptor and the send queue behind it, for the socket components.
  SocketConnection& impl() { return *impl_; }

  std::unique_ptr<SocketConnection> impl_;
};
