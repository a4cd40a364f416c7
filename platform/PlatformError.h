#pragma once
// The one error type the platform components throw; the event dispatcher reports it and goes on.

#include <stdexcept>
#include <string>

class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decimal text to integer, as the toolkit converts it: optional sign, digits, nothing else.
// Throws PlatformError("'TEXT' is not a valid integer value") otherwise (also on overflow).
int StrToInt(const std::string& text);
