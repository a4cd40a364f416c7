#include "opponents/MessageSplitter.h"

#include <algorithm>

namespace {

constexpr std::size_t kShotFieldDigits = 3;
constexpr std::size_t kSeedDigits = 3;

// Whether rest is a proper beginning of text, so more may complete it.
bool BeginsToSpell(std::string_view rest, std::string_view text) {
  return rest.size() < text.size() && text.starts_with(rest);
}

// Whether a message may begin at the front of rest.
bool StartsMessage(std::string_view rest) {
  const char first = rest[0];
  if (IsDigit(first) || first == '*') return true;
  return first == kLeaveText[0] && (rest.starts_with(kLeaveText) || BeginsToSpell(rest, kLeaveText));
}

std::size_t DigitRun(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

// Length of the text from the front of rest to where another message begins.
std::size_t RunToNextMessage(std::string_view rest) {
  std::size_t length = 1;
  while (length < rest.size() && !StartsMessage(rest.substr(length))) ++length;
  return length;
}

}  // namespace

std::optional<PeerMessage> MessageSplitter::Next(std::size_t& at, bool awaitingSeed) const {
  using Kind = PeerMessage::Kind;
  const std::string_view rest = std::string_view(pending_).substr(at);
  if (rest.empty()) return std::nullopt;

  const auto take = [&](std::size_t length, Kind kind) {
    at += length;
    return std::optional<PeerMessage>(std::in_place, kind, false, rest.substr(0, length));
  };
  // A run too long to be kept whole while it waits is cut the same way when it arrives whole.
  const auto takeDigits = [&](std::size_t length, std::size_t run) {
    const bool cut = (runCut_ && at == 0) || run > kMostPending;
    at += length;
    return std::optional<PeerMessage>(std::in_place, Kind::Digits, cut, rest.substr(0, cut ? kKeptDigits : length));
  };

  const char first = rest[0];
  if (first == kLeaveText[0]) {
    if (rest.starts_with(kLeaveText)) return take(kLeaveText.size(), Kind::Leave);
    if (BeginsToSpell(rest, kLeaveText)) return std::nullopt;
  }
  if (first == kTurnText[0]) {
    if (rest.starts_with(kTurnText)) return take(kTurnText.size(), Kind::Turn);
    if (BeginsToSpell(rest, kTurnText)) return std::nullopt;
    // Any text beginning with "*" passes the turn.
    return take(RunToNextMessage(rest), Kind::Turn);
  }
  if (!IsDigit(first)) return take(RunToNextMessage(rest), Kind::Bad);

  const std::size_t digits = DigitRun(rest, 0);
  if (digits < rest.size() && rest[digits] == '/') {
    if (digits > kShotFieldDigits) return takeDigits(digits - kShotFieldDigits, digits);
    const std::size_t yDigits = DigitRun(rest, digits + 1);
    if (yDigits < kShotFieldDigits && digits + 1 + yDigits == rest.size()) return std::nullopt;
    return take(digits + 1 + std::min(yDigits, kShotFieldDigits), Kind::Shot);
  }
  if (digits < rest.size()) return takeDigits(digits, digits);
  if (awaitingSeed && digits <= kSeedDigits) return takeDigits(digits, digits);
  return std::nullopt;
}

void MessageSplitter::Drop(std::size_t count) {
  if (count > 0) {
    pending_.erase(0, count);
    runCut_ = false;
  }
  // Only a digit run can wait with more than kMostPending bytes: cut its middle out.
  if (pending_.size() > kMostPending && DigitRun(pending_, 0) == pending_.size()) {
    pending_.erase(kKeptDigits, pending_.size() - kMostPending);
    runCut_ = true;
  }
}

void MessageSplitter::Clear() {
  pending_.clear();
  runCut_ = false;
}
