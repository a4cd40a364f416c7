#include "platform/peertext/StrToInt.h"

#include <cstdint>
#include <limits>

bool TryStrToInt(std::string_view text, int& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return false;
  // One more than INT_MAX is allowed so that INT_MIN parses.
  const std::int64_t limit = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return false;
  }
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

std::string NotAValidIntegerText(std::string_view text) {
  // Appended, not prepended: g++ 12 at -O3 takes a literal put in front for an overlapping copy.
  return std::string("'").append(text).append("' is not a valid integer value");
}
