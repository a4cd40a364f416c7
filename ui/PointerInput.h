#pragma once
// The pointer handlers: pressing and releasing the six picture buttons, and firing the player's
// shots at the opponent's board. Every test sees the pointer where the event found it: the
// position does not change while one event is handled.

#include <string>

#include "assets/AssetNames.h"
#include "battle/BattleEffects.h"
#include "battle/GameState.h"
#include "opponents/PeerLink.h"
#include "platform/loop/Application.h"
#include "platform/net/TClientSocket.h"
#include "platform/net/TServerSocket.h"
#include "platform/pictures/TDXImageList.h"
#include "support/Point.h"

inline const std::string kAddressCaption = "Server adress:";
inline const std::string kAddressPrompt = "Enter server adress:";

class PointerInput {
 public:
  // images: the buttons' and the pointer picture's sizes; app: the pointer, the address prompt and
  // the exit; the sockets start hosting and joining; link sends the seed and the turn pass and
  // leaves a battle; fx plays the click and runs the gunner.
  PointerInput(GameState& s, const TDXImageList& images, TApplication& app, TServerSocket& server,
               TClientSocket& client, PeerLink& link, BattleEffects& fx)
      : s_(s), images_(images), app_(app), server_(server), client_(client), link_(link), fx_(fx) {}

  void Pressed();
  void Released();
  void Moved();

 private:
  bool OverMenu(Point at, PictureName name, Point button) const;
  bool OverBattle(Point at, PictureName name, Point button) const;
  void Press(Point& button);
  bool EitherSocketActive() const { return server_.Active() || client_.Active(); }
  // Returns false only when the release goes on to the menu: "KnOK" has just returned to it.
  bool ReleaseInBattle(Point at);
  void ReleaseInMenu(Point at);
  void Join();
  void NewGame();

  GameState& s_;
  const TDXImageList& images_;
  TApplication& app_;
  TServerSocket& server_;
  TClientSocket& client_;
  PeerLink& link_;
  BattleEffects& fx_;
};
