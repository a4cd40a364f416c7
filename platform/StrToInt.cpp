/*
 * Turns a whole string into an int: one optional sign, then decimal digits only; anything else,
 * blanks included, throws PlatformError quoting the text.
 */
#include <cstdint>
#include <limits>

#include "platform/PlatformError.h"

int StrToInt(const std::string& text) {
  const auto invalid = [&text] { return PlatformError("'" + text + "' is not a valid integer value"); };
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) throw invalid();
  // One more than INT_MAX is allowed so that INT_MIN parses.
  const std::int64_t limit = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') throw invalid();
    value = value * 10 + (c - '0');
    // Checking after each digit stops the loop long before the 64-bit value could overflow,
    // however long the text.
    if (value > limit) throw invalid();
  }
  return static_cast<int>(negative ? -value : value);
}
