#pragma once
// The error texts the socket components throw, built from the system's error numbers and words.

#include <string>

#include "platform/PlatformError.h"

// A failed call on a socket: "Windows socket error: MESSAGE (N), on API 'CALL'".
PlatformError SocketCallError(int error, const std::string& api);
// A failed name lookup, from the lookup's result code and the system's error behind it.
PlatformError SocketLookupError(int code, int systemError);
// An error the system reported for a socket's event: "Asynchronous socket error N".
PlatformError SocketEventError(int error);
