#pragma once
// The connecting socket component: looks its host up without blocking, connects, and is then
// polled by the application loop, its events run on the main thread. Errors are thrown as
// PlatformError from inside the event or call in which they happen: "Windows socket error: MESSAGE
// (N), on API 'CALL'" for a failed send, recv or lookup (API 'ASync Lookup'), "Asynchronous socket
// error N" for a failed connect (110 when the host has not answered within 15 s) or an error
// reported for the connection's event (110 when the link has gone silent).

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/EventLoop.h"
#include "platform/net/TCustomWinSocket.h"

class TClientSocket final : public LoopClient {
 public:
  explicit TClientSocket(EventLoop& loop);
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

  void Poll(LoopClock::time_point) override;

 private:
  struct Impl;
  // The steps of a pass, one per phase of the connection.
  // The lookup has finished: connects to the first address it gave.
  void LookupProgress();
  // Starts a connection to the next address; once none is left, `error` (the last one's) ends the attempt.
  void ConnectNext(int error);
  // A connect under way has succeeded or failed.
  void ConnectProgress();
  // The connection is made: raises OnConnect.
  void Established();
  // Reads, sends queued bytes, or closes, as the connection's poll result says.
  void Serve();
  void Closed();

  EventLoop& loop_;
  std::unique_ptr<Impl> impl_;
};
