#pragma once
// What a message from the peer does to this copy's game: a seed starts the joined battle, a shot
// lands on the own board in the peer's turn, a turn pass hands over the turn, a leave returns to
// the menu. A field that is not a whole number is reported, and nothing of that message is applied.

#include <optional>

#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "opponents/MessageSplitter.h"
#include "opponents/PeerReport.h"

// awaitingSeed: this copy has joined and waits for the host's seed; only a seed counts then, and
// seed is then the message's SeedIn, converted once by the caller.
void HandlePeerMessage(GameState& s, const PeerMessage& message, bool awaitingSeed, std::optional<int> seed,
                       BattleEffects& fx, PeerReport& report);

// The seed the message holds when a seed is awaited, if it starts a battle: a run of digits that
// converts, and not to the largest integer. Reports nothing.
std::optional<int> SeedIn(const PeerMessage& message, PeerReport& report);

// Whether a shot from the peer may land now: it is the peer's turn in a battle under way.
bool PeersTurn(const GameState& s);
