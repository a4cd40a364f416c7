#pragma once
// The pointer handlers: pressing and releasing the six picture buttons, and firing the player's
// shots at the opponent's board. Every test takes a fresh reading of the pointer position.

#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "opponents/PeerLink.h"
#include "platform/Application.h"
#include "platform/TClientSocket.h"
#include "platform/TDXImageList.h"
#include "platform/TDXWaveList.h"
#include "platform/TServerSocket.h"
#include "platform/TTimer.h"

// What the pointer acts on.
struct PointerTargets {
  GameState& s;
  const TDXImageList& images;
  const TDXWaveList& waves;
  TApplication& app;
  TTimer& gunner;  // VistrXY
  TServerSocket& server;
  TClientSocket& client;
  PeerLink& link;
  BattleEffects& fx;
};

inline const std::string kAddressCaption = "Server adress:";
inline const std::string kAddressPrompt = "Enter server adress:";

void PointerPressed(PointerTargets& t);
void PointerReleased(PointerTargets& t);
void PointerMoved(PointerTargets& t);
