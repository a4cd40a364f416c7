#include "ui/PointerInput.h"

#include "assets/AssetNames.h"
#include "battle/BoardCreation.h"
#include "battle/BoardGeometry.h"
#include "battle/Firing.h"
#include "opponents/ComputerGunner.h"
#include "support/ScopeExit.h"
#include "ui/Buttons.h"

namespace {

bool OverMenu(PointerTargets& t, PictureName name, Point button) {
  return OverMenuButton(t.app.GetCursorPos(), button, t.images.Items.Find(name), t.images.Items.Find(picture::Cursor));
}

bool OverBattle(PointerTargets& t, PictureName name, Point button) {
  return OverBattleButton(t.app.GetCursorPos(), button, t.images.Items.Find(name), t.images.Items.Find(picture::Cursor));
}

void Press(PointerTargets& t, Point& button) {
  PressEffect(button);
  t.waves.Items.Play(sound::Chik);
}

bool EitherSocketActive(PointerTargets& t) { return t.server.Active() || t.client.Active(); }

void PickSeeds(GameState& s) {
  s.SeedA = s.Random.RandomBelow(1000);
  s.SeedB = s.SeedA + 1;
}

// Returns false only when the release goes on to the menu: "KnOK" has just returned to it.
bool ReleaseInBattle(PointerTargets& t) {
  GameState& s = t.s;
  if (t.gunner.Enabled) return true;
  const int x = t.app.GetCursorPos().x;
  const int y = t.app.GetCursorPos().y;
  if (s.BattleOver() && OverBattle(t, picture::KnOK, s.KnOKPos)) {
    ReleaseEffect(s.KnOKPos);
    t.link.AbortBattle();
  }
  if (s.BattleOver()) return false;
  if (OverBattle(t, picture::KnMenu, s.KnMenuPos)) {
    ReleaseEffect(s.KnMenuPos);
    t.link.AbortBattle();
  }
  if (s.NetGame == 1 && s.WaitTurn) return true;
  if (!InShotArea(x, y)) return true;
  FireAt(s, *s.EnemyMap, x, y, kEnemyBoardOrigin.x, kEnemyBoardOrigin.y, t.fx);
  if (s.NetGame != 1 && s.ShotResult == kShotMiss) t.gunner.Enabled = true;
  if (s.NetGame == 1 && s.ShotResult == kShotMiss) {
    t.link.SendToPeer(kTurnMessage);
    s.WaitTurn = true;
  }
  return true;
}

void Join(PointerTargets& t) {
  GameState& s = t.s;
  if (s.AskingAddress) {
    s.AskingAddress = false;
    return;
  }
  s.AskingAddress = true;
  // A failed connect must not leave the prompt marked open: the pointer would stay hidden.
  const ScopeExit closed([&s] { s.AskingAddress = false; });
  t.app.InputQuery(kAddressCaption, kAddressPrompt, s.ServerAddress);
  // NetGame becomes 1 once the connection is made (NetworkLink), so a join that fails leaves
  // new games against the computer.
  if (!s.ServerAddress.empty()) {
    t.client.Host = s.ServerAddress;
    t.client.SetActive(true);
  }
}

void NewGame(PointerTargets& t) {
  GameState& s = t.s;
  if (t.server.Active()) {
    if (!s.Connected) return;
    PickSeeds(s);
    t.link.SendToPeer(std::to_string(s.SeedA));
  }
  StartBattle(s);
  if (s.NetGame == 1) return;
  ResetGunner(s);
  const bool computerFirst = s.Random.RandomBelow(2) == 0;
  t.gunner.Enabled = computerFirst;
  s.WaitTurn = computerFirst;
}

void ReleaseInMenu(PointerTargets& t) {
  GameState& s = t.s;
  if (OverMenu(t, picture::KnCNG, s.KnCNGPos)) {
    if (EitherSocketActive(t)) return;
    ReleaseEffect(s.KnCNGPos);
    // Only once listening: a port that cannot be opened leaves new games against the computer.
    t.server.SetActive(true);
    s.NetGame = 1;
  }
  if (OverMenu(t, picture::KnJNG, s.KnJNGPos)) {
    if (EitherSocketActive(t)) return;
    ReleaseEffect(s.KnJNGPos);
    Join(t);
    return;
  }
  if (OverMenu(t, picture::KnN, s.KnNPos)) {
    if (t.client.Active()) return;
    ReleaseEffect(s.KnNPos);
    NewGame(t);
  }
  if (OverMenu(t, picture::KnE, s.KnEPos)) {
    ReleaseEffect(s.KnEPos);
    t.app.Terminate();
  }
}

}  // namespace

void PointerPressed(PointerTargets& t) {
  GameState& s = t.s;
  if (!s.InMenu) {
    if (s.BattleOver() && OverBattle(t, picture::KnOK, s.KnOKPos)) {
      Press(t, s.KnOKPos);
    } else if (!s.BattleOver() && OverBattle(t, picture::KnMenu, s.KnMenuPos)) {
      Press(t, s.KnMenuPos);
    }
  }
  if (s.InMenu) {
    if (OverMenu(t, picture::KnCNG, s.KnCNGPos)) {
      if (EitherSocketActive(t)) return;
      Press(t, s.KnCNGPos);
    }
    if (OverMenu(t, picture::KnJNG, s.KnJNGPos)) {
      if (EitherSocketActive(t)) return;
      Press(t, s.KnJNGPos);
    }
    if (OverMenu(t, picture::KnN, s.KnNPos)) {
      if (t.client.Active()) return;
      Press(t, s.KnNPos);
      if (s.NetGame != 1) {
        s.MapsBuilt = 0;
        PickSeeds(s);
      }
    }
    if (OverMenu(t, picture::KnE, s.KnEPos)) Press(t, s.KnEPos);
  }
}

void PointerReleased(PointerTargets& t) {
  const bool wasInMenu = t.s.InMenu;
  // The second click of a double click must not land on the screen this release brought.
  const ScopeExit settle([&t, wasInMenu] {
    if (t.s.InMenu != wasInMenu) t.app.SettleClicks();
  });
  if (!t.s.InMenu && ReleaseInBattle(t)) return;
  if (t.s.InMenu) ReleaseInMenu(t);
}

void PointerMoved(PointerTargets& t) { PutButtonsAtRest(t.s); }
