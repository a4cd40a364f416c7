#pragma once
// The application loop as a component sees it: where the component attaches itself for its
// lifetime, to be polled and offered events from then on. The sockets know the loop only so.

#include "platform/loop/LoopClient.h"

class EventLoop {
 public:
  // Attaching twice changes nothing.
  virtual void Attach(LoopClient& client) = 0;
  virtual void Detach(LoopClient& client) = 0;

 protected:
  ~EventLoop() = default;
};
