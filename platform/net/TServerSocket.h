#pragma once
// The listening socket component: non-blocking, polled by the application loop, its events run on
// the main thread. Errors are thrown as PlatformError from inside the event or call in which they
// happen: "Windows socket error: MESSAGE (N), on API 'CALL'" for a failed bind, listen, send or
// recv, "Asynchronous socket error N" for an error reported for a connection's event (110 when
// the link to that client has gone silent).

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/loop/EventLoop.h"
#include "platform/net/TCustomWinSocket.h"

class SocketFd;
struct SocketPoll;

class TServerSocket final : public LoopClient {
 public:
  explicit TServerSocket(EventLoop& loop);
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
  // Refuse every connection beyond the first by closing it at once; a client that connects while
  // the first one's close is still to be handled is not refused but takes its place after it.
  bool SingleClient = false;

  // Raised from Poll. A connection's read event comes again only after ReceiveText on it.
  // OnClientDisconnect: the peer closed or reset it, or Close or a failed call ended it; it is
  // destroyed after the handler. After a reset Poll then throws "Asynchronous socket error N".
  std::function<void(TCustomWinSocket&)> OnClientConnect;
  std::function<void(TCustomWinSocket&)> OnClientRead;
  std::function<void(TCustomWinSocket&)> OnClientDisconnect;

  void Poll(LoopClock::time_point) override;

 private:
  struct Impl;
  // The steps of a pass. Each returns false when a handler closed or reopened the server, which
  // ends the pass: what it polled no longer stands.
  // Connections closed by a failed call or by Close since the last pass leave the list.
  bool DropClosed(std::uint64_t generation);
  // A client that came while the seat was being left takes it once it is free.
  bool SeatWaiting(std::uint64_t generation);
  // Takes the clients waiting to connect.
  bool Accept(std::uint64_t generation);
  // Adds an accepted client with its event.
  bool Add(SocketFd accepted, std::uint64_t generation);
  // Reads, sends queued bytes, or closes, as the connection's poll result says.
  bool Serve(TCustomWinSocket& connection, const SocketPoll& polled, std::uint64_t generation);
  // Removes a connection with its event.
  bool Disconnect(TCustomWinSocket& connection, std::uint64_t generation);

  EventLoop& loop_;
  std::unique_ptr<Impl> impl_;
};
