#pragma once
// Splits the byte stream from the peer into messages. Messages carry no delimiter, so they are
// recognised by their fixed texts ("disconnect", "*strelai"), the shot's fixed width (three
// digits, "/", three digits) and the seed's one to three digits. An incomplete tail is kept until
// the rest arrives.

#include <optional>
#include <string>
#include <string_view>

struct PeerMessage {
  enum class Kind {
    Leave,   // "disconnect"
    Turn,    // "*strelai", or any text beginning with "*"
    Digits,  // digits alone: the seed when one is awaited
    Shot,    // digits "/" digits
    Bad,     // fits no message
  };
  Kind kind;
  std::string text;
  bool operator==(const PeerMessage&) const = default;
};

class MessageSplitter {
 public:
  void Append(std::string_view bytes) { pending_ += bytes; }
  // The next whole message, if one has arrived. While a seed is awaited, one to three digits at
  // the end of the stream are a whole seed (a seed cut apart inside its digits cannot be told
  // from a shorter one); otherwise digits at the end wait for the rest of a shot.
  std::optional<PeerMessage> Next(bool awaitingSeed);
  void Clear() { pending_.clear(); }
  const std::string& Pending() const { return pending_; }

 private:
  std::string pending_;
};
