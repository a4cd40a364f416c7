#pragma once
// Everything the game's handlers share: flags, counters, seeds, the gunner's aim, the animation
// counters, the button positions, the two boards and the one random source. `GameState s;` is a
// fresh game as the program loads it; display start-up then sets the rest positions and InMenu.

#include <optional>
#include <string>

#include "battle/RandomSource.h"
#include "battle/Tmap.h"
#include "support/Point.h"

// BattleState values.
constexpr int kBattleStarted = 0;
constexpr int kCheckingOwnFleet = 1;
constexpr int kBattleUnderWay = 2;
constexpr int kBattleLost = 3;
constexpr int kBattleWon = 4;

// ShotResult values.
constexpr int kShotMiss = 0;
constexpr int kShotHitHorizontal = 1;
constexpr int kShotHitVertical = 2;
constexpr int kShotSunk = 3;
constexpr int kGunnerBackHorizontal = 4;
constexpr int kGunnerBackVertical = 5;
constexpr int kShotRepeated = 10;

// Rest positions of the six buttons.
constexpr Point kKnMenuRest{155, 160};
constexpr Point kKnOKRest{350, 400};
constexpr Point kKnNRest{500, 240};
constexpr Point kKnERest{500, 340};
constexpr Point kKnCNGRest{160, 50};
constexpr Point kKnJNGRest{160, 150};

struct GameState {
  // Boards: none until the first battle; replaced as a pair at every battle start.
  std::optional<Tmap> OwnMap;
  std::optional<Tmap> EnemyMap;

  // Screen and network.
  bool InMenu = false;
  bool AskingAddress = false;
  bool Connected = false;
  int NetGame = 0;
  int ClientInGame = 0;
  bool WaitTurn = false;
  int RemoteShot = 0;
  std::string ServerAddress;

  // Battle.
  int BattleState = kBattleStarted;
  int ShotResult = kShotMiss;
  int SeedA = 0;
  int SeedB = 0;
  int MapsBuilt = 0;

  // Computer gunner.
  int AiX = 0;
  int AiY = 0;
  int AiSearching = 0;
  int AiAxis = 0;

  // Animation: advanced by every board drawn.
  int ShipPhase = 0;
  int WreckPhase = 0;

  // Buttons: top-left corners where they are drawn and hit.
  Point KnNPos;
  Point KnEPos;
  Point KnCNGPos;
  Point KnJNGPos;
  Point KnMenuPos;
  Point KnOKPos;

  RandomSource Random;

  bool BattleOver() const { return BattleState == kBattleLost || BattleState == kBattleWon; }
};

// Puts all six buttons at their rest positions.
void PutButtonsAtRest(GameState& s);

// Back to the menu from a battle, however it was left: the player's own "KnMenu" or "KnOK", the
// peer's "disconnect", or the peer gone.
void ReturnToMenu(GameState& s);
