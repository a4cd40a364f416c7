#pragma once
// The error texts the socket components throw, built from system error numbers, and the one
// failure that is no error: a call that would have had to wait.

#include <cerrno>
#include <string>

#include "platform/PlatformError.h"

// A failed call on a socket: "Windows socket error: MESSAGE (N), on API 'CALL'".
PlatformError SocketCallError(int error, const std::string& api);
// A failed name lookup, from getaddrinfo's result code and, for EAI_SYSTEM, its errno.
PlatformError SocketLookupError(int code, int systemError);
// An error the system reported for a socket's event: "Asynchronous socket error N".
PlatformError SocketEventError(int error);
// Whether a call on a non-blocking socket failed only because it would have had to wait.
inline bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }
