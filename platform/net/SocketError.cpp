/*
 * Builds the exceptions for failed socket calls, lookups and events; the functions return them,
 * and throwing is left to the caller.
 */
#include "platform/net/SocketError.h"

#include <netdb.h>

#include <cstring>

namespace {

PlatformError CallError(const std::string& message, int code, const std::string& api) {
  return PlatformError("Windows socket error: " + message + " (" + std::to_string(code) + "), on API '" + api + "'");
}

}  // namespace

PlatformError SocketCallError(int error, const std::string& api) { return CallError(std::strerror(error), error, api); }

PlatformError SocketLookupError(int code, int systemError) {
  // Here the lookup's own code says only that a system call failed, so the cause is taken from
  // errno's value.
  if (code == EAI_SYSTEM) {
    return SocketCallError(systemError, "ASync Lookup");
  }
  return CallError(gai_strerror(code), code, "ASync Lookup");
}

PlatformError SocketEventError(int error) {
  return PlatformError("Asynchronous socket error " + std::to_string(error));
}
