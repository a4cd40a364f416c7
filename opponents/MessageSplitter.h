#pragma once
// Splits the byte stream from the peer into messages. Messages carry no delimiter, so they are
// recognised by their fixed texts ("disconnect", "*strelai"), the shot's fixed width (three
// digits, "/", three digits) and the seed's digits. An incomplete tail is kept until the rest
// arrives; it is never longer than kMostPending, whatever the peer sends.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "opponents/MessageTexts.h"

// The seed and the shot's fields are decimal digits, whatever the locale says a digit is.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct PeerMessage {
  enum class Kind : unsigned char {
    Leave,   // "disconnect"
    Turn,    // "*strelai", or any text beginning with "*"
    Digits,  // a run of digits alone: the seed when one is awaited
    Shot,    // digits "/" digits
    Bad,     // fits no message; it holds no digit
  };
  PeerMessage(Kind kind, bool cut, std::string_view text) : kind(kind), cut(cut), text(text) {}

  Kind kind;
  // A digit run longer than MessageSplitter::kMostPending: text holds only its first kKeptDigits.
  bool cut;
  // Valid until the splitter next changes.
  std::string_view text;
  bool operator==(const PeerMessage&) const = default;
};

class MessageSplitter {
 public:
  // A digit run longer than kMostPending is too long for any field: its message is cut to the
  // first kKeptDigits, and while it waits for its end only those and its last three digits, which
  // may yet turn out to be a shot's x, are kept.
  static constexpr std::size_t kKeptDigits = 16;
  static constexpr std::size_t kMostPending = kKeptDigits + 3;

  void Append(std::string_view bytes) { pending_ += bytes; }
  // The whole message that begins `at` bytes into the pending text, if there is one; `at` then
  // moves past it. Nothing is taken, so the same text can be read again.
  //
  // A digit run is one message whatever its length, unless a "/" follows it: then its last three
  // digits are a shot's x and any before them a message of their own (the seed before the first
  // shot). While a seed is awaited, one to three digits that end the stream are a whole seed (a
  // seed cut apart inside its digits cannot be told from a shorter one); other digits at the end
  // wait for the run to end.
  std::optional<PeerMessage> Next(std::size_t& at, bool awaitingSeed) const;
  // Drops the first `count` bytes, once they are handled.
  void Drop(std::size_t count);
  void Clear();
  std::string_view Pending() const { return pending_; }

 private:
  std::string pending_;
  // The digit run at the front of pending_ has lost the digits after its first kKeptDigits.
  bool runCut_ = false;
};
