#pragma once
// Everything the game's handlers share: flags, counters, seeds, the gunner's aim, the animation
// counters, the button positions, the two boards and the one random source. `GameState s;` is a
// fresh game as the program loads it; display start-up then sets the rest positions and InMenu.

#include <optional>
#include <string>

#include "battle/RandomSource.h"
#include "battle/Tmap.h"
#include "support/Point.h"

// How a battle stands (BattleState).
enum class BattleStage : int {
  Started = 0,   // no shot resolved yet; also the start value
  UnderWay = 2,  // the last shot left both fleets afloat
  Lost = 3,      // OwnMap has no intact ship cell left
  Won = 4,       // EnemyMap has no intact ship cell left
};

// The outcome of the last shot of either side (ShotResult).
enum class ShotOutcome : int {
  Miss = 0,  // water, or no cell at all; also the start value
  HitHorizontal = 1,
  HitVertical = 2,
  Sunk = 3,
  Repeated = 10,  // the cell had been shot at before; nothing changed
};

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
  // This copy has begun to host or has joined: battles are network battles.
  bool NetGame = false;
  // On the joining side, from the seed until the return to the menu: a battle is under way.
  bool ClientInGame = false;
  bool WaitTurn = false;
  // A shot from the peer is being applied, so FireAt does not send it back.
  bool RemoteShot = false;
  std::string ServerAddress;

  // Battle.
  BattleStage BattleState = BattleStage::Started;
  ShotOutcome ShotResult = ShotOutcome::Miss;
  int SeedA = 0;
  int SeedB = 0;
  int MapsBuilt = 0;

  // Computer gunner.
  int AiX = 0;
  int AiY = 0;
  // From the start of a tick until it has fired its random shot.
  bool AiSearching = false;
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

  bool BattleOver() const { return BattleState == BattleStage::Lost || BattleState == BattleStage::Won; }
};

// Puts all six buttons at their rest positions.
void PutButtonsAtRest(GameState& s);

// Back to the menu from a battle, however it was left: the player's own "KnMenu" or "KnOK", the
// peer's "disconnect", or the peer gone.
void ReturnToMenu(GameState& s);
