#pragma once
// What a message from the peer does to this copy's game: a seed starts the joined battle, a shot
// lands on the own board, a turn pass hands over the turn, a leave returns to the menu.
// A field that is not a whole number throws the conversion error; nothing of that message is applied.

#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "opponents/MessageSplitter.h"

// awaitingSeed: this copy has joined and waits for the host's seed; only a seed counts then.
void HandlePeerMessage(GameState& s, const PeerMessage& message, bool awaitingSeed, BattleEffects& fx);
