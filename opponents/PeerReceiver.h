#pragma once
// The receiving end of one connection: the bytes that arrive are split into messages, and each
// is applied to the game in turn, its failures reported through a PeerReport. It knows nothing of
// sockets, so the link, the tests and the fuzzer all feed it the same way.

#include <cstddef>
#include <string_view>

#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "opponents/MessageSplitter.h"
#include "opponents/PeerReport.h"

class PeerReceiver {
 public:
  // The host reads its first client; the joiner reads the host, from whom a seed starts a battle.
  enum class Role { Host, Joiner };

  PeerReceiver(GameState& s, BattleEffects& fx, PeerReport& report, Role role)
      : s_(s), fx_(fx), report_(report), role_(role) {}

  // Handles a read's bytes: every message they complete, in order. Takes time linear in the
  // bytes and the text kept waiting for a message's end is bounded (MessageSplitter::kMostPending).
  void Receive(std::string_view bytes);
  // Forgets text kept from an earlier connection.
  void Clear() { in_.Clear(); }
  std::size_t PendingSize() const { return in_.Pending().size(); }

 private:
  bool AwaitingSeed() const { return role_ == Role::Joiner && !s_.ClientInGame; }
  // A seed that starts a battle, where its message begins in the pending text.
  struct BattleStart {
    std::size_t at = 0;
    int seed = 0;
  };
  // Where the pending text starts its last battle, given the first start; the seeds after the
  // first are converted here, once.
  BattleStart LastBattleStart(BattleStart first, std::size_t afterFirst) const;

  GameState& s_;
  BattleEffects& fx_;
  PeerReport& report_;
  Role role_;
  MessageSplitter in_;
};
