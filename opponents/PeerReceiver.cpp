#include "opponents/PeerReceiver.h"

#include <algorithm>
#include <optional>

#include "opponents/PeerMessages.h"

void PeerReceiver::Receive(std::string_view bytes) {
  in_.Append(bytes);
  std::size_t at = 0;
  std::optional<std::size_t> lastStart;
  for (;;) {
    const bool awaitingSeed = AwaitingSeed();
    std::size_t next = at;
    const std::optional<PeerMessage> message = in_.Next(next, awaitingSeed);
    if (!message) break;
    // Of several battles that one read starts, only the last is played: the ones before it would be
    // replaced before a frame could show them, and building their boards would cost the frames.
    int seed = 0;
    if (awaitingSeed && !lastStart && SeedIn(*message, report_, seed)) {
      lastStart = LastBattleStart(at);
      if (*lastStart != at) {
        at = *lastStart;
        continue;
      }
    }
    HandlePeerMessage(s_, *message, awaitingSeed, fx_, report_);
    at = next;
  }
  in_.Drop(at);
}

std::size_t PeerReceiver::LastBattleStart(std::size_t from) const {
  // Only a seed and a leave move the joiner between waiting for a seed and playing, and neither
  // needs every message split to be found: while a seed is awaited only a digit run can be one, and
  // no other message holds a digit; in a battle, every "disconnect" in the text is a leave, as no
  // other message can hold it.
  const std::string_view text = in_.Pending();
  std::size_t last = from;
  for (std::size_t at = from;;) {
    at = static_cast<std::size_t>(std::find_if(text.begin() + at, text.end(), IsDigit) - text.begin());
    std::size_t next = at;
    const std::optional<PeerMessage> message = in_.Next(next, true);
    if (!message) return last;
    int seed = 0;
    if (SeedIn(*message, report_, seed)) {
      last = at;
      next = text.find(kLeaveText, next);
      if (next == std::string_view::npos) return last;
      next += kLeaveText.size();
    }
    at = next;
  }
}
