#pragma once
// The one error type the platform components throw; the event dispatcher reports it and goes on.

#include <stdexcept>
#include <string>

class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
