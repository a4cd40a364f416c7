#pragma once
// What a message from the peer does to this copy's game: a seed starts the joined battle, a shot
// lands on the own board in the peer's turn, a turn pass hands over the turn, a leave returns to
// the menu. A field that is not a whole number is reported, and nothing of that message is applied.

#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "opponents/MessageSplitter.h"
#include "opponents/PeerReport.h"

// awaitingSeed: this copy has joined and waits for the host's seed; only a seed counts then.
void HandlePeerMessage(GameState& s, const PeerMessage& message, bool awaitingSeed, BattleEffects& fx,
                       PeerReport& report);

// Whether the message, when a seed is awaited, is a seed that starts a battle: a run of digits
// that converts, and not to the largest integer. If so, seed holds it. Reports nothing.
bool SeedIn(const PeerMessage& message, PeerReport& report, int& seed);

// Whether a shot from the peer may land now: it is the peer's turn in a battle under way.
bool PeersTurn(const GameState& s);
