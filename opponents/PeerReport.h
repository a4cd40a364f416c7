#pragma once
// What receiving needs from the platform: the toolkit's integer conversion, the report of a field
// that is not a whole number, and a line for what it drops. Reporting never throws and never waits,
// so a flood of bad text costs a count, not a box per message.

#include <string_view>

class PeerReport {
 public:
  // The toolkit's conversion of a decimal field: whether it is a whole number, then held in value.
  // Reports nothing.
  virtual bool TryStrToInt(std::string_view field, int& value) = 0;
  // Reports the field with the conversion error "'%s' is not a valid integer value".
  virtual void NotAnInteger(std::string_view field) = 0;
  // Logs a message of the peer's that was dropped.
  virtual void Dropped(std::string_view message) = 0;

 protected:
  ~PeerReport() = default;
};
