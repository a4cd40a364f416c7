/*
 * Sends and receives text on one connection, whose descriptor and send queue live in its
 * SocketConnection. A call that throws closes the connection first, so the owning component's next
 * Poll finds it unconnected and raises the disconnect event.
 */
#include "platform/net/TCustomWinSocket.h"

#include "platform/net/SocketConnection.h"
#include "platform/net/SocketError.h"

namespace {

// Most one ReceiveText returns, so a flooding peer cannot hold up the loop.
constexpr std::size_t kReceiveLimit = 64 * 1024;

}  // namespace

TCustomWinSocket::TCustomWinSocket() : impl_(std::make_unique<SocketConnection>()) {}

TCustomWinSocket::~TCustomWinSocket() = default;

void TCustomWinSocket::SendText(const std::string& text) {
  if (!Connected()) {
    return;
  }
  // Goes behind bytes an earlier call could not send yet, which keeps the order.
  impl_->out += text;
  if (const int error = impl_->Flush(); error != 0) {
    Close();
    throw SocketCallError(error, "send");
  }
}

std::string TCustomWinSocket::ReceiveText() {
  if (!Connected()) {
    return {};
  }
  // Lets the read event be raised again, however the loop below ends; without it, text beyond the
  // limit would wait with no further event.
  impl_->readArmed = true;
  std::string text(kReceiveLimit, '\0');
  std::size_t received = 0;
  while (received < text.size()) {
    int error = 0;
    const std::ptrdiff_t got =
        ReceiveSome(impl_->fd.Get(), text.data() + received, text.size() - received, false, error);
    if (got > 0) {
      received += static_cast<std::size_t>(got);
      continue;
    }
    if (got == 0 || WouldBlock(error)) {
      break;
    }
    if (Interrupted(error)) {
      continue;
    }
    // Text read before the failure is handed over; the next poll reports the broken connection.
    if (received == 0) {
      Close();
      throw SocketCallError(error, "recv");
    }
    break;
  }
  text.resize(received);
  return text;
}

bool TCustomWinSocket::Connected() const { return impl_->fd.Valid(); }

int TCustomWinSocket::SocketHandle() const { return impl_->fd.Get(); }

void TCustomWinSocket::Close() { impl_->Adopt(SocketFd()); }
