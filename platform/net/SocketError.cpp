/*
 * Call and lookup failures funnel into one message format, while event errors show the bare
 * number.
 */
#include "platform/net/SocketError.h"

#include "platform/net/SocketSystem.h"

namespace {

PlatformError CallError(const std::string& message, int code, const std::string& api) {
  return PlatformError("Windows socket error: " + message + " (" + std::to_string(code) + "), on API '" + api + "'");
}

}  // namespace

PlatformError SocketCallError(int error, const std::string& api) {
  return CallError(SocketErrorMessage(error), error, api);
}

PlatformError SocketLookupError(int code, int systemError) {
  int shown = 0;
  // LookupErrorMessage fills shown with the number that belongs to its words, so it must run
  // before CallError reads it.
  const std::string message = LookupErrorMessage(code, systemError, shown);
  return CallError(message, shown, "ASync Lookup");
}

PlatformError SocketEventError(int error) {
  return PlatformError("Asynchronous socket error " + std::to_string(error));
}
