#pragma once
// The pointer handlers: pressing and releasing the six picture buttons, and firing the player's
// shots at the opponent's board. Every test of one event sees the pointer where the event found
// it, the position handed in.

#include <string>

#include "assets/AssetNames.h"
#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "opponents/PeerLink.h"
#include "platform/loop/ApplicationServices.h"
#include "platform/pictures/TDXImageList.h"
#include "support/Point.h"

inline const std::string kAddressCaption = "Server adress:";
inline const std::string kAddressPrompt = "Enter server adress:";

class PointerInput {
 public:
  // images: the buttons' and the pointer picture's sizes; app: the address prompt, settling clicks
  // and the exit; link hosts, joins, sends the seed and the turn pass and leaves a battle; fx plays
  // the click and runs the gunner.
  PointerInput(GameState& s, const TDXImageList& images, ApplicationServices& app, PeerLink& link, BattleEffects& fx)
      : s_(s), images_(images), app_(app), link_(link), fx_(fx) {}

  // at: the pointer position the event found, in screen pixels.
  void Pressed(Point at);
  void Released(Point at);
  void Moved();

 private:
  bool OverMenu(Point at, PictureName name, Point button) const;
  bool OverBattle(Point at, PictureName name, Point button) const;
  void Press(Point& button);
  bool HostingOrJoining() const { return link_.Hosting() || link_.Joining(); }
  // Returns false only when the release goes on to the menu: "KnOK" has just returned to it.
  bool ReleaseInBattle(Point at);
  void ReleaseInMenu(Point at);
  void Join();
  void NewGame();

  GameState& s_;
  const TDXImageList& images_;
  ApplicationServices& app_;
  PeerLink& link_;
  BattleEffects& fx_;
};
