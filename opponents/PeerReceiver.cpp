#include "opponents/PeerReceiver.h"

#include <algorithm>
#include <optional>

#include "opponents/PeerMessages.h"

void PeerReceiver::Receive(std::string_view bytes) {
  in_.Append(bytes);
  std::size_t at = 0;
  bool lastStartFound = false;
  // The seed of the message at `at`, when LastBattleStart has converted it already.
  std::optional<int> converted;
  for (;;) {
    const bool awaitingSeed = AwaitingSeed();
    std::size_t next = at;
    const std::optional<PeerMessage> message = in_.Next(next, awaitingSeed);
    if (!message) break;
    std::optional<int> seed;
    if (awaitingSeed) seed = converted ? converted : SeedIn(*message, report_);
    converted.reset();
    // Of several battles that one read starts, only the last is played: the ones before it would be
    // replaced before a frame could show them, and building their boards would cost the frames.
    if (seed && !lastStartFound) {
      lastStartFound = true;
      const BattleStart last = LastBattleStart({at, *seed}, next);
      if (last.at != at) {
        at = last.at;
        converted = last.seed;
        continue;
      }
    }
    HandlePeerMessage(s_, *message, awaitingSeed, seed, fx_, report_);
    at = next;
  }
  in_.Drop(at);
}

PeerReceiver::BattleStart PeerReceiver::LastBattleStart(BattleStart first, std::size_t afterFirst) const {
  // Only a seed and a leave move the joiner between waiting for a seed and playing, and neither
  // needs every message split to be found: while a seed is awaited only a digit run can be one, and
  // no other message holds a digit; in a battle, every "disconnect" in the text is a leave, as no
  // other message can hold it.
  const std::string_view text = in_.Pending();
  BattleStart last = first;
  std::size_t at = afterFirst;
  for (bool inBattle = true;;) {
    if (inBattle) {
      at = text.find(kLeaveText, at);
      if (at == std::string_view::npos) return last;
      at += kLeaveText.size();
    }
    at = static_cast<std::size_t>(std::find_if(text.begin() + at, text.end(), IsDigit) - text.begin());
    std::size_t next = at;
    const std::optional<PeerMessage> message = in_.Next(next, true);
    if (!message) return last;
    const std::optional<int> seed = SeedIn(*message, report_);
    if (seed) last = {at, *seed};
    inBattle = seed.has_value();
    at = next;
  }
}
