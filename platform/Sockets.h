#pragma once
// Non-blocking TCP sockets whose events run on the main thread, polled by the application loop.
// Errors are thrown as PlatformError with the texts
//   "Asynchronous socket error N"                       (an error reported for a socket's event)
//   "Windows socket error: MESSAGE (N), on API 'CALL'"  (a failed call: bind, listen, send, recv,
//                                                        ASync Lookup)
// from inside the event or call in which they happen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"

// One open connection.
class TCustomWinSocket {
 public:
  explicit TCustomWinSocket(int fd);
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

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

class TServerSocket final : public LoopClient {
 public:
  explicit TServerSocket(TApplication& app);
  ~TServerSocket();

  int Port = 101;
  bool Active() const;
  // true: listens on Port on every local address (IPv6 and IPv4); false: closes everything.
  void SetActive(bool active);
  // The port actually listened on (useful with Port 0, which lets the system pick); 0 when inactive.
  int LocalPort() const;

  // The open connections, oldest first.
  int ActiveConnections() const;
  TCustomWinSocket* Connections(int index);
  // Refuse every connection beyond the first by closing it at once.
  bool SingleClient = false;

  // Raised from Poll. A connection's read event comes again only after ReceiveText on it.
  // OnClientDisconnect: the peer closed or reset it, or Close or a failed call ended it; it is
  // destroyed after the handler. After a reset Poll then throws "Asynchronous socket error N".
  std::function<void(TCustomWinSocket&)> OnClientConnect;
  std::function<void(TCustomWinSocket&)> OnClientRead;
  std::function<void(TCustomWinSocket&)> OnClientDisconnect;

  void Poll() override;

  struct Impl;

 private:
  TApplication& app_;
  std::unique_ptr<Impl> impl_;
};

class TClientSocket final : public LoopClient {
 public:
  explicit TClientSocket(TApplication& app);
  ~TClientSocket();

  int Port = 101;
  std::string Host;  // host name, dotted IPv4 or IPv6 address
  // Active from the moment the lookup starts until the connection closes or fails.
  bool Active() const;
  // true: looks up Host without blocking, then connects to Port.
  void SetActive(bool active);
  // The connection (sends nothing and reads nothing until connected).
  TCustomWinSocket& Socket();

  // Raised from Poll, as on the server; OnDisconnect when the peer, Close or a failed call ended the
  // connection (after a reset Poll then throws), not when SetActive(false) did.
  std::function<void()> OnConnect;
  std::function<void()> OnRead;
  std::function<void()> OnDisconnect;

  void Poll() override;

  struct Impl;

 private:
  TApplication& app_;
  std::unique_ptr<Impl> impl_;
};
