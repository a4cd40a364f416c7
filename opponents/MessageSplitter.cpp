#include "opponents/MessageSplitter.h"

namespace {

constexpr std::string_view kLeave = "disconnect";
constexpr std::string_view kTurn = "*strelai";
constexpr std::size_t kShotFieldDigits = 3;
constexpr std::size_t kSeedDigits = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether rest is a proper beginning of text, so more may complete it.
bool BeginsToSpell(std::string_view rest, std::string_view text) {
  return rest.size() < text.size() && text.starts_with(rest);
}

// Whether a message may begin at the front of rest.
bool StartsMessage(std::string_view rest) {
  return IsDigit(rest[0]) || rest[0] == '*' || rest.starts_with(kLeave) || BeginsToSpell(rest, kLeave);
}

std::size_t DigitRun(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

}  // namespace

std::optional<PeerMessage> MessageSplitter::Next(bool awaitingSeed) {
  using Kind = PeerMessage::Kind;
  const std::string_view rest = pending_;
  if (rest.empty()) return std::nullopt;

  auto take = [this](std::size_t length, Kind kind) {
    PeerMessage message{kind, pending_.substr(0, length)};
    pending_.erase(0, length);
    return message;
  };

  if (rest.starts_with(kLeave)) return take(kLeave.size(), Kind::Leave);
  if (BeginsToSpell(rest, kLeave) || BeginsToSpell(rest, kTurn)) return std::nullopt;
  if (rest.starts_with(kTurn)) return take(kTurn.size(), Kind::Turn);
  if (rest[0] == '*') {
    // Any text beginning with "*" passes the turn; it runs to where another message begins.
    std::size_t length = 1;
    while (length < rest.size() && !StartsMessage(rest.substr(length))) ++length;
    return take(length, Kind::Turn);
  }

  if (IsDigit(rest[0])) {
    const std::size_t digits = DigitRun(rest, 0);
    // Digits before a shot's three x digits are a message of their own (the seed before the first shot).
    const std::size_t lead = digits > kShotFieldDigits ? digits - kShotFieldDigits : 0;
    if (digits < rest.size() && rest[digits] == '/') {
      if (lead > 0) return take(lead, Kind::Digits);
      const std::size_t yDigits = DigitRun(rest, digits + 1);
      const std::size_t end = digits + 1 + yDigits;
      if (yDigits < kShotFieldDigits && end == rest.size()) return std::nullopt;
      return take(digits + 1 + std::min(yDigits, kShotFieldDigits), Kind::Shot);
    }
    if (digits < rest.size()) return take(digits, Kind::Digits);
    // The stream ends in digits: a whole seed when one is awaited and they fit one, else the
    // start of a shot, perhaps behind a seed, unless they are too many to be either.
    if (awaitingSeed && digits <= kSeedDigits) return take(digits, Kind::Digits);
    if (digits <= kShotFieldDigits + kSeedDigits) return std::nullopt;
    return take(lead, Kind::Digits);
  }

  std::size_t length = 1;
  while (length < rest.size() && !StartsMessage(rest.substr(length))) ++length;
  return take(length, Kind::Bad);
}
