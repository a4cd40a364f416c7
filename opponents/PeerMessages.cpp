#include "opponents/PeerMessages.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/BoardCreation.h"
#include "battle/BoardGeometry.h"
#include "battle/Firing.h"

namespace {

using Kind = PeerMessage::Kind;

// Far off every board: a received point beyond it lies in no cell just the same, and clamped to
// it leaves room for any arithmetic on it.
constexpr int kFarOffBoard = 1 << 20;

int ClampedOffBoard(int v) { return std::clamp(v, -kFarOffBoard, kFarOffBoard); }

// Reports the whole message as a field that does not convert; a cut run is marked as such.
void ReportNotAnInteger(const PeerMessage& message, PeerReport& report) {
  if (message.cut) {
    report.NotAnInteger(std::string(message.text) + "...");
  } else {
    report.NotAnInteger(message.text);
  }
}

bool Field(std::string_view field, PeerReport& report, int& value) {
  // An empty field never converts; a flood of them is worth sparing the call.
  if (!field.empty() && report.TryStrToInt(field, value)) return true;
  report.NotAnInteger(field);
  return false;
}

void StartJoinedBattle(GameState& s, const PeerMessage& message, std::optional<int> seed, PeerReport& report) {
  // The joiner keeps waiting: nothing of its state changes for a seed that does not convert.
  if (!seed) {
    ReportNotAnInteger(message, report);
    return;
  }
  s.ClientInGame = true;
  s.SeedB = *seed;
  s.SeedA = *seed + 1;
  s.WaitTurn = true;
  StartBattle(s);
}

void ApplyShot(GameState& s, const PeerMessage& message, BattleEffects& fx, PeerReport& report) {
  // A cut run is all x, and too long to convert.
  if (message.cut) {
    ReportNotAnInteger(message, report);
    return;
  }
  // Fields are a few bytes: a plain loop finds the "/" sooner than a call to memchr.
  const std::string_view text = message.text;
  const auto slash = std::find(text.begin(), text.end(), '/');
  const std::string_view xField(text.begin(), slash);
  const std::string_view yField = slash == text.end() ? std::string_view() : std::string_view(slash + 1, text.end());
  // Text that fits no message holds no digit, so its x never converts: a flood of it is spared
  // the conversion.
  if (message.kind == Kind::Bad) {
    report.NotAnInteger(xField);
    return;
  }
  int x = 0, y = 0;
  if (!Field(xField, report, x) || !Field(yField, report, y)) return;
  if (!PeersTurn(s)) {
    report.Dropped(message.text);
    return;
  }
  s.RemoteShot = true;
  const Point landing{ClampedOffBoard(x) - kPeerShotShift, ClampedOffBoard(y)};
  FireAt(s, *s.OwnMap, landing.x, landing.y, kOwnBoardOrigin.x, kOwnBoardOrigin.y, fx);
}

}  // namespace

std::optional<int> SeedIn(const PeerMessage& message, PeerReport& report) {
  if (message.cut || message.kind != Kind::Digits) return std::nullopt;
  int seed = 0;
  // The joiner's own board takes n + 1, which the largest integer does not have.
  if (!report.TryStrToInt(message.text, seed) || seed == std::numeric_limits<int>::max()) return std::nullopt;
  return seed;
}

bool PeersTurn(const GameState& s) { return s.WaitTurn && !s.InMenu && !s.BattleOver() && s.OwnMap && s.EnemyMap; }

void HandlePeerMessage(GameState& s, const PeerMessage& message, bool awaitingSeed, std::optional<int> seed,
                       BattleEffects& fx, PeerReport& report) {
  if (awaitingSeed) {
    // Digits, or text that fits no message, are taken as the seed; a shot is a stale one of the
    // battle before; a turn pass or a leave means nothing here.
    if (message.kind == Kind::Digits || message.kind == Kind::Bad) StartJoinedBattle(s, message, seed, report);
    if (message.kind == Kind::Shot) report.Dropped(message.text);
    return;
  }
  switch (message.kind) {
    case Kind::Leave:
      ReturnToMenu(s);
      return;
    case Kind::Turn:
      if (!s.InMenu) s.WaitTurn = false;
      return;
    case Kind::Digits:
    case Kind::Shot:
    case Kind::Bad:
      ApplyShot(s, message, fx, report);
      return;
  }
}
