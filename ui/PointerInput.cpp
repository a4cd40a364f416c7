#include "ui/PointerInput.h"

#include "battle/BoardCreation.h"
#include "battle/BoardGeometry.h"
#include "battle/Firing.h"
#include "opponents/ComputerGunner.h"
#include "support/ScopeExit.h"
#include "ui/Buttons.h"

namespace {

// SeedB follows from SeedA (417 gives 418), so a host sends SeedA alone.
void PickSeeds(GameState& s) {
  s.SeedA = s.Random.RandomBelow(1000);
  s.SeedB = s.SeedA + 1;
}

}  // namespace

bool PointerInput::OverMenu(Point at, PictureName name, Point button) const {
  return OverMenuButton(at, button, images_.Items.Find(name), images_.Items.Find(picture::Cursor));
}

bool PointerInput::OverBattle(Point at, PictureName name, Point button) const {
  return OverBattleButton(at, button, images_.Items.Find(name), images_.Items.Find(picture::Cursor));
}

void PointerInput::Press(Point& button) {
  PressEffect(button);
  fx_.PlayWave(sound::Chik);
}

bool PointerInput::ReleaseInBattle(Point at) {
  GameState& s = s_;
  if (fx_.GunnerRunning()) return true;
  if (s.BattleOver() && OverBattle(at, picture::KnOK, s.KnOKPos)) {
    ReleaseEffect(s.KnOKPos);
    link_.AbortBattle();
  }
  if (s.BattleOver()) return false;
  if (OverBattle(at, picture::KnMenu, s.KnMenuPos)) {
    ReleaseEffect(s.KnMenuPos);
    link_.AbortBattle();
  }
  if (s.NetGame && s.WaitTurn) return true;
  if (!InShotArea(at.x, at.y)) return true;
  FireAt(s, *s.EnemyMap, at.x, at.y, kEnemyBoardOrigin.x, kEnemyBoardOrigin.y, fx_);
  if (!s.NetGame && s.ShotResult == ShotOutcome::Miss) fx_.StartGunner();
  if (s.NetGame && s.ShotResult == ShotOutcome::Miss) {
    link_.PassTurn();
    s.WaitTurn = true;
  }
  return true;
}

void PointerInput::Join() {
  GameState& s = s_;
  if (s.AskingAddress) {
    s.AskingAddress = false;
    return;
  }
  s.AskingAddress = true;
  // A failed connect must not leave the prompt marked open: the pointer would stay hidden.
  const ScopeExit closed([&s] { s.AskingAddress = false; });
  // Only OK joins: Cancel, Escape or a closed window leave the address and the sockets alone, so
  // a Cancel after an earlier join does not join that address again.
  if (!app_.InputQuery(kAddressCaption, kAddressPrompt, s.ServerAddress)) return;
  // NetGame is set once the connection is made (NetworkLink), so a join that fails leaves
  // new games against the computer.
  if (!s.ServerAddress.empty()) link_.Join(s.ServerAddress);
}

void PointerInput::NewGame() {
  GameState& s = s_;
  if (link_.Hosting()) {
    if (!s.Connected) return;
    PickSeeds(s);
    link_.SendSeed(s.SeedA);
  }
  StartBattle(s);
  if (s.NetGame) return;
  ResetGunner(s);
  const bool computerFirst = s.Random.RandomBelow(2) == 0;
  if (computerFirst) {
    fx_.StartGunner();
  } else {
    fx_.StopGunner();
  }
  s.WaitTurn = computerFirst;
}

void PointerInput::ReleaseInMenu(Point at) {
  GameState& s = s_;
  if (OverMenu(at, picture::KnCNG, s.KnCNGPos)) {
    if (HostingOrJoining()) return;
    ReleaseEffect(s.KnCNGPos);
    // Only once listening: a port that cannot be opened leaves new games against the computer.
    link_.Host();
    s.NetGame = true;
  }
  if (OverMenu(at, picture::KnJNG, s.KnJNGPos)) {
    if (HostingOrJoining()) return;
    ReleaseEffect(s.KnJNGPos);
    Join();
    return;
  }
  if (OverMenu(at, picture::KnN, s.KnNPos)) {
    if (link_.Joining()) return;
    ReleaseEffect(s.KnNPos);
    NewGame();
  }
  if (OverMenu(at, picture::KnE, s.KnEPos)) {
    ReleaseEffect(s.KnEPos);
    app_.Terminate();
  }
}

void PointerInput::Pressed(Point at) {
  GameState& s = s_;
  if (!s.InMenu) {
    if (s.BattleOver() && OverBattle(at, picture::KnOK, s.KnOKPos)) {
      Press(s.KnOKPos);
    } else if (!s.BattleOver() && OverBattle(at, picture::KnMenu, s.KnMenuPos)) {
      Press(s.KnMenuPos);
    }
  }
  if (s.InMenu) {
    if (OverMenu(at, picture::KnCNG, s.KnCNGPos)) {
      if (HostingOrJoining()) return;
      Press(s.KnCNGPos);
    }
    if (OverMenu(at, picture::KnJNG, s.KnJNGPos)) {
      if (HostingOrJoining()) return;
      Press(s.KnJNGPos);
    }
    if (OverMenu(at, picture::KnN, s.KnNPos)) {
      if (link_.Joining()) return;
      Press(s.KnNPos);
      if (!s.NetGame) {
        s.MapsBuilt = 0;
        PickSeeds(s);
      }
    }
    if (OverMenu(at, picture::KnE, s.KnEPos)) Press(s.KnEPos);
  }
}

void PointerInput::Released(Point at) {
  const bool wasInMenu = s_.InMenu;
  // The second click of a double click must not land on the screen this release brought.
  const ScopeExit settle([this, wasInMenu] {
    if (s_.InMenu != wasInMenu) app_.SettleClicks();
  });
  if (!s_.InMenu && ReleaseInBattle(at)) return;
  if (s_.InMenu) ReleaseInMenu(at);
}

// Any movement resets the buttons, so a press dragged off its button does not leave it pushed in.
void PointerInput::Moved() { PutButtonsAtRest(s_); }
