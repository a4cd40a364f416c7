/*
 * Drives the form's mouse handlers from a placed cursor and checks the screen state, sounds,
 * sockets and click hold-off that follow. State carries over between the steps of a test: a press
 * leaves a button shifted until the next move, and while VistrXY is enabled releases over the
 * battle do nothing, so several tests switch it off by hand. The join tests add a real loopback
 * listener and answer the address prompt from a callback, then pump messages until the sockets
 * settle.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "battle/Firing.h"
#include "platform/loop/Dialog.h"
#include "platform/net/TServerSocket.h"
#include "tests/app/FormFixture.h"
#include "tests/battle/RecordingEffects.h"
#include "ui/Buttons.h"

namespace {

// The handlers take no coordinates, so the cursor has to be placed before each call; in the other
// order a handler would act on the previous step's position.
class Pointer : public FormFixture {
 protected:
  void Press(int x, int y) {
    app.SetCursorPos(x, y);
    form.DXDraw1MouseDown();
  }
  void Release(int x, int y) {
    app.SetCursorPos(x, y);
    form.DXDraw1MouseUp();
  }
  void Move(int x, int y) {
    app.SetCursorPos(x, y);
    form.DXDraw1MouseMove();
  }
};

// One button's hit area. The name is also the key of its picture, and menu picks which of the two
// hit functions is asked.
struct Area {
  const char* name;
  bool menu;
  Point rest;
  int left, right, top, bottom;  // inclusive pointer area at rest
};

// With inclusive edges KnN is 670 - 428 + 1 = 243 wide and 304 - 232 + 1 = 73 high. The four menu
// buttons share that size; the two battle buttons are 102 by 34.
const Area kAreas[] = {
    {"KnN", true, kKnNRest, 428, 670, 232, 304},        {"KnE", true, kKnERest, 428, 670, 332, 404},
    {"KnCNG", true, kKnCNGRest, 88, 330, 42, 114},      {"KnJNG", true, kKnJNGRest, 88, 330, 142, 214},
    {"KnMenu", false, kKnMenuRest, 123, 224, 157, 190}, {"KnOK", false, kKnOKRest, 318, 419, 397, 430},
};

TEST_F(Pointer, HitAreasAtAndJustOutsideEachEdgeAtRestAndPressed) {
  for (const Area& a : kAreas) {
    // The area must travel with the pressed button: KnN takes x from 428 to 670 at rest, and from
    // 431 to 673 when shifted by 3.
    for (int shift : {0, 3}) {
      const Point at{a.rest.x + shift, a.rest.y + shift};
      auto over = [&](int x, int y) {
        const Point p{x, y};
        return a.menu ? OverMenuButton(p, at, Picture(a.name), Picture("Cursor"))
                      : OverBattleButton(p, at, Picture(a.name), Picture("Cursor"));
      };
      // Each edge is probed at the middle of the other axis, so that only the edge under test can
      // decide the result. For KnN at rest the middle is (549, 268).
      const int midX = (a.left + a.right) / 2 + shift, midY = (a.top + a.bottom) / 2 + shift;
      EXPECT_TRUE(over(a.left + shift, midY)) << a.name << shift;
      EXPECT_FALSE(over(a.left + shift - 1, midY)) << a.name << shift;
      EXPECT_TRUE(over(a.right + shift, midY)) << a.name << shift;
      EXPECT_FALSE(over(a.right + shift + 1, midY)) << a.name << shift;
      EXPECT_TRUE(over(midX, a.top + shift)) << a.name << shift;
      EXPECT_FALSE(over(midX, a.top + shift - 1)) << a.name << shift;
      EXPECT_TRUE(over(midX, a.bottom + shift)) << a.name << shift;
      EXPECT_FALSE(over(midX, a.bottom + shift + 1)) << a.name << shift;
    }
  }
}

// The pointer picture, the boards and the cells that shots hit each have offsets of their own; the
// picture's tip must still point at the cell a click hits, wherever the pointer is over either
// board. Where the frame draws the pointer and the seas is read back from a real frame first.
TEST_F(Pointer, TheCellUnderTheDrawnTipIsTheCellHitEverywhereOverBothBoards) {
  constexpr Point kPointerPicture{25, -5};  // from the pointer
  // On both boards the sea lies 30 right of and 2 below the shot origin. With the picture 25 right
  // of and 5 above the pointer, the two agree exactly when the tip sits at (5, 7) in the picture:
  // 420 + 25 + 5 = 450 and 250 - 5 + 7 = 252.
  struct Board {
    Point origin;  // of the cells that shots hit
    Point sea;     // where its sea is drawn
  };
  const Board boards[] = {{{20, 250}, {50, 252}}, {{420, 250}, {450, 252}}};

  StartBattleWithSeeds(0, 1);
  app.SetCursorPos(790, 10);
  Frame();
  ExpectPictureAt("Sea", boards[1].sea.x, boards[1].sea.y);  // the right board hides its ships
  app.SetCursorPos(500, 400);
  Frame();
  ExpectPictureAt("Cursor", 500 + kPointerPicture.x, 400 + kPointerPicture.y);

  // The tip: the drawn pixel nearest the picture's top-left corner.
  std::optional<Point> tip;
  // The picture is walked as if drawn at (0, 0), so the tip found is an offset within it. Squared
  // distances are enough for the comparison, and a tie keeps the first pixel visited.
  ForEachOpaquePixel("Cursor", 0, 0, 600, [&tip](int x, int y, std::uint16_t) {
    if (!tip || x * x + y * y < tip->x * tip->x + tip->y * tip->y) tip = Point{x, y};
  });
  ASSERT_TRUE(tip);

  RecordingEffects fx;
  Tmap water;
  int positions = 0, wrong = 0;
  for (const Board& board : boards) {
    // The margin of 40 pixels on every side also covers positions where neither the tip nor the
    // shot should find a cell.
    for (int y = board.origin.y - 40; y < board.origin.y + kBoardPixels + 40; ++y) {
      for (int x = board.origin.x - 40; x < board.origin.x + kBoardPixels + 40; ++x) {
        const int seaX = x + kPointerPicture.x + tip->x - board.sea.x;
        const int seaY = y + kPointerPicture.y + tip->y - board.sea.y;
        std::optional<Cell> under;
        // The range is checked before dividing, because integer division truncates toward zero: a
        // seaX of -1 would otherwise come out as column 1.
        if (seaX >= 0 && seaX < kBoardPixels && seaY >= 0 && seaY < kBoardPixels) {
          under = Cell{seaX / kCellPixels + 1, seaY / kCellPixels + 1};
        }
        FireAt(s(), water, x, y, board.origin.x, board.origin.y, fx);
        std::optional<Cell> hit;
        for (int c = 1; c <= kBoardCells; ++c) {
          for (int r = 1; r <= kBoardCells; ++r) {
            if (water.Cells[c][r] == kCellOpen) continue;
            hit = Cell{c, r};
            // Reopening the cell leaves the water empty again, so the next position sees only the
            // mark of its own shot.
            water.Cells[c][r] = kCellOpen;
          }
        }
        ++positions;
        // Two empty optionals compare equal, so missing the board on both counts is agreement. The
        // counter rises only on a mismatch, and just the first one is described, which keeps a
        // systematic offset from flooding the log.
        if (under != hit && wrong++ == 0) {
          ADD_FAILURE() << "pointer at " << x << "," << y << ": the tip is over "
                        << (under ? std::to_string(under->column) + "/" + std::to_string(under->row) : "no cell")
                        << ", the shot hits "
                        << (hit ? std::to_string(hit->column) + "/" + std::to_string(hit->row) : "no cell");
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << positions << " pointer positions (" << 100.0 * wrong / positions << " %)";
}

TEST_F(Pointer, PressPlaysTheClickAndMovesTheButtonUntilTheNextMove) {
  Press(550, 270);
  EXPECT_EQ(s().KnNPos, (Point{503, 243}));
  EXPECT_EQ(sounds, std::vector<std::string>{"Chik"});
  Press(550, 270);
  EXPECT_EQ(sounds.size(), 2u) << "a second press clicks again";
  // The pointer is still over the button here; any move puts the picture back, not only one that
  // leaves it.
  Move(551, 270);
  EXPECT_EQ(s().KnNPos, kKnNRest);
}

TEST_F(Pointer, PressAtTheLeftmostColumnThenReleaseThereDoesNothing) {
  // The resting area starts at x = 428, but the press shifts it to start at 431, so a release at
  // the same point falls outside.
  Press(428, 270);
  EXPECT_EQ(s().KnNPos, (Point{503, 243}));
  Release(428, 270);
  EXPECT_TRUE(s().InMenu);
  EXPECT_EQ(s().KnNPos, (Point{503, 243})) << "stays pressed until the next move";
}

TEST_F(Pointer, NewGameDrawsSeedsOnPressAndBuildsBoardsOnRelease) {
  s().Random.GeneratorSeed = 0;
  // A nonzero value beforehand shows that the press itself resets MapsBuilt.
  s().MapsBuilt = 1;
  Press(550, 270);
  EXPECT_EQ(s().SeedA, 0);
  EXPECT_EQ(s().SeedB, 1);
  EXPECT_EQ(s().MapsBuilt, 0);
  EXPECT_FALSE(s().OwnMap);
  Release(550, 270);
  ASSERT_TRUE(s().OwnMap && s().EnemyMap);
  EXPECT_FALSE(s().InMenu);
  EXPECT_EQ(s().KnNPos, kKnNRest);
  // Seeds 0 and 1 toss a 1: the player fires first.
  EXPECT_FALSE(form.VistrXY.Enabled);
  EXPECT_FALSE(s().WaitTurn);
}

TEST_F(Pointer, ReleaseOverTheBoardEdgesFiresOnlyInside) {
  StartBattleWithSeeds(0, 1);
  struct {
    int x, y;
    bool fires;
  } cases[] = {{420, 400, false}, {720, 400, false}, {500, 250, false}, {500, 550, false},
               {421, 400, true},  {719, 401, true},  {501, 251, true},  {531, 549, true}};
  for (const auto& c : cases) {
    const Tmap before = *s().EnemyMap;
    Release(c.x, c.y);
    // A miss enables VistrXY, which would make the next release do nothing whatever its position.
    // The four points that fire also lie on different cells, so each shot can change the board.
    form.VistrXY.Enabled = false;
    EXPECT_EQ(*s().EnemyMap != before, c.fires) << c.x << "," << c.y;
  }
}

TEST_F(Pointer, ReleasesAreIgnoredWhileTheComputerFiresButPressesStillShow) {
  StartBattleWithSeeds(0, 1);
  // Set by hand and never pumped, so the computer fires no shot of its own and the board can
  // change only through the release.
  form.VistrXY.Enabled = true;
  const Tmap before = *s().EnemyMap;
  Release(500, 400);
  EXPECT_EQ(*s().EnemyMap, before);
  Press(170, 175);
  EXPECT_EQ(s().KnMenuPos, (Point{158, 163}));
  Release(170, 175);
  EXPECT_FALSE(s().InMenu) << "\"KnMenu\" too is ignored while the computer fires";
}

TEST_F(Pointer, AMissHandsTheTurnToTheComputer) {
  StartBattleWithSeeds(0, 1);
  Release(425, 255);  // seed 1, cell (1, 1): open water
  EXPECT_EQ(s().ShotResult, ShotOutcome::Miss);
  EXPECT_TRUE(form.VistrXY.Enabled);
}

TEST_F(Pointer, MenuButtonLeavesTheBattleAndTheSameReleaseTouchesNoMenuButton) {
  StartBattleWithSeeds(0, 1);
  Move(170, 175);
  Press(170, 175);
  // The point (170, 175) lies in KnMenu's area, 123 to 224 by 157 to 190, and also in KnJNG's, 88
  // to 330 by 142 to 214. A release handled twice, once for each screen, would open the address
  // prompt.
  Release(170, 175);
  EXPECT_TRUE(s().InMenu);
  EXPECT_FALSE(s().AskingAddress);
  EXPECT_FALSE(form.ClientSocket1.Active()) << "the join button beneath was not released";
}

TEST_F(Pointer, OkReturnsToTheMenuAfterTheBattle) {
  StartBattleWithSeeds(0, 1);
  s().BattleState = BattleStage::Won;
  Release(170, 175);
  EXPECT_FALSE(s().InMenu) << "\"KnMenu\" ignores releases once the battle is over";
  Move(380, 415);
  Press(380, 415);
  Release(380, 415);
  EXPECT_TRUE(s().InMenu);
  EXPECT_EQ(s().BattleState, BattleStage::Won);
}

// Each release that changes the screen asks the loop to drop a click that follows too soon; a
// shot, a press or a release over nothing leaves clicks alone.
TEST_F(Pointer, AReleaseThatChangesTheScreenHoldsOffTheNextClick) {
  // Whether the step leaves the next click held off, starting from none held off.
  const auto holdsOff = [this](const std::function<void()>& step) {
    // Settling for zero time ends any hold left by an earlier step. The hour set afterwards
    // outlasts the step, so a hold it starts is still running when it is asked about.
    app.ClickSettleTime = std::chrono::milliseconds(0);
    app.SettleClicks();
    app.ClickSettleTime = std::chrono::hours(1);
    step();
    return app.SettlingClicks();
  };
  EXPECT_FALSE(holdsOff([this] { Click(300, 500); })) << "a click on the menu's open sea";
  EXPECT_TRUE(holdsOff([this] { Click(550, 270); })) << "\"KnN\" starts a battle";
  // The toss may have given the computer the first turn, and the shot would then be ignored.
  form.VistrXY.Enabled = false;
  EXPECT_FALSE(holdsOff([this] { Click(500, 400); })) << "a shot";
  // The shot may have missed and enabled VistrXY, which would block the KnMenu release below.
  form.VistrXY.Enabled = false;
  EXPECT_FALSE(holdsOff([this] { Press(170, 175); })) << "a press on \"KnMenu\"";
  EXPECT_TRUE(holdsOff([this] { Release(170, 175); })) << "\"KnMenu\" leaves the battle";
  StartBattleWithSeeds(0, 1);
  s().BattleState = BattleStage::Lost;
  EXPECT_TRUE(holdsOff([this] { Click(380, 415); })) << "\"KnOK\" leaves the result";
}

TEST_F(Pointer, ExitEndsTheProgram) {
  Move(550, 370);
  Press(550, 370);
  Release(550, 370);
  EXPECT_TRUE(app.Terminated());
}

TEST_F(Pointer, JoinWithAnEmptyAddressConnectsNothing) {
  int asked = 0;
  // Answers OK but leaves the value untouched. AskingAddress has to be set while the prompt is
  // open and cleared once it returns.
  app.OnQuery = [&](const std::string& caption, const std::string& prompt, std::string&) {
    EXPECT_EQ(caption, "Server adress:");
    EXPECT_EQ(prompt, "Enter server adress:");
    EXPECT_TRUE(s().AskingAddress);
    ++asked;
    return true;
  };
  Click(200, 180);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(s().AskingAddress);
  EXPECT_FALSE(s().NetGame);
  EXPECT_FALSE(form.ClientSocket1.Active());
}

// What the player does in the address prompt.
using PromptAnswer = void (*)(Dialog&);

struct JoinCase {
  const char* name;
  // FailedJoin leaves an unresolvable name as the remembered address; EndedJoin connects first and
  // then has the listener close the connection.
  enum class Before { Nothing, FailedJoin, EndedJoin } before;
  // A plain function pointer, so an answer can be a free function or a lambda without captures.
  PromptAnswer answer;
  bool joins;
  const char* address;  // ServerAddress afterwards
};

void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.name; }

void TypeThenEnter(Dialog& d, const char* text) {
  d.Text(text);
  d.Key(DialogKey::Enter);
}
void ClickOnCancel(Dialog& d) {
  const PixelRect r = d.CancelButton();
  d.PointerDown({r.x + r.w / 2, r.y + r.h / 2});
  d.PointerUp({r.x + r.w / 2, r.y + r.h / 2});
}

// The join button's release, its prompt's box answered as the player does (in place of the modal
// loop), after an earlier join or none. A host of the test's own listens on loopback.
class JoinPrompt : public Pointer, public ::testing::WithParamInterface<JoinCase> {
 protected:
  TServerSocket listener{app};
  int connections = 0;

  void SetUp() override {
    Pointer::SetUp();
    // The real port is known only once the listener is active, so LocalPort is read after
    // SetActive.
    listener.Port = 0;  // a free port picked by the system
    listener.OnClientConnect = [this](TCustomWinSocket&) { ++connections; };
    listener.SetActive(true);
    form.ClientSocket1.Port = listener.LocalPort();
  }

  // Socket events are handled only while messages are pumped, so waiting means pumping. A
  // condition that already holds returns at once; one that never does gives up after ten seconds.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      app.ProcessMessages();
    }
    return true;
  }

  // Releases "KnJNG" with the prompt answered by answer.
  void Join(PromptAnswer answer) {
    // The box opens with the value it is handed, and Answer both writes the result back and tells
    // whether it was accepted.
    app.OnQuery = [this, answer](const std::string& caption, const std::string& line, std::string& value) {
      Dialog prompt = Dialog::Query(surface(), caption, line, value);
      answer(prompt);
      return prompt.Answer(value);
    };
    Click(200, 180);
  }
};

TEST_P(JoinPrompt, OnlyOkJoinsAndOnlyWithAnAddress) {
  const JoinCase& c = GetParam();
  if (c.before == JoinCase::Before::FailedJoin) {
    Join([](Dialog& d) { TypeThenEnter(d, "no such host!"); });
    ASSERT_TRUE(PumpUntil([this] { return !reports.empty() && !form.ClientSocket1.Active(); }));
  }
  if (c.before == JoinCase::Before::EndedJoin) {
    Join([](Dialog& d) { TypeThenEnter(d, "127.0.0.1"); });
    // Both ends must have seen the connection, or Connections(0) might not exist yet.
    ASSERT_TRUE(PumpUntil([this] { return s().Connected && listener.ActiveConnections() == 1; }));
    listener.Connections(0)->Close();
    ASSERT_TRUE(PumpUntil([this] { return !form.ClientSocket1.Active(); }));
  }
  const bool netGame = s().NetGame;
  // An earlier join may already have been counted, so later checks compare with this figure: after
  // EndedJoin it is 1 and a cancelled prompt must leave it at 1.
  const int connected = connections;
  const std::string host = form.ClientSocket1.Host;

  Join(c.answer);
  EXPECT_FALSE(s().AskingAddress);
  EXPECT_EQ(s().ServerAddress, c.address);
  // Checked before any pumping here, since completing the connection may change NetGame.
  EXPECT_EQ(s().NetGame, netGame) << "NetGame changes only once connected";
  ASSERT_EQ(form.ClientSocket1.Active(), c.joins);
  if (c.joins) {
    EXPECT_EQ(form.ClientSocket1.Host, c.address);
    EXPECT_TRUE(PumpUntil([&] { return connections == connected + 1; })) << "the host saw no connection";
  } else {
    EXPECT_EQ(form.ClientSocket1.Host, host);
    // A wrongly started connection would show only after messages are handled, so a few passes run
    // before the count is trusted.
    for (int i = 0; i < 20; ++i) app.ProcessMessages();
    EXPECT_EQ(connections, connected) << "the host saw a connection";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, JoinPrompt,
    ::testing::Values(
        JoinCase{"OkWithAnAddress", JoinCase::Before::Nothing, [](Dialog& d) { TypeThenEnter(d, "127.0.0.1"); }, true,
                 "127.0.0.1"},
        JoinCase{"OkWithTheEarlierAddressErased", JoinCase::Before::FailedJoin,
                 [](Dialog& d) {
                   // One Backspace clears the whole earlier address, not just its last character,
                   // so Enter then accepts an empty one.
                   d.Key(DialogKey::Backspace);
                   d.Key(DialogKey::Enter);
                 },
                 false, ""},
        JoinCase{"CancelWithNothingTypedBefore", JoinCase::Before::Nothing, ClickOnCancel, false, ""},
        JoinCase{"CancelAfterAFailedJoin", JoinCase::Before::FailedJoin, ClickOnCancel, false, "no such host!"},
        JoinCase{"CancelAfterAJoinThatEnded", JoinCase::Before::EndedJoin, ClickOnCancel, false, "127.0.0.1"},
        JoinCase{"EscapeAfterTypingAnotherAddress", JoinCase::Before::EndedJoin,
                 [](Dialog& d) {
                   d.Text("127.0.0.2");
                   d.Key(DialogKey::Escape);
                 },
                 false, "127.0.0.1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
