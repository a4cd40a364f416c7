/*
 * Drives message boxes and prompts directly, with no loop or window: keys, text and pointer
 * positions go in, and the value, the result and the painted pixels are read back. Click positions
 * come from the dialog's own rectangles, so the tests do not depend on exact layout. A dialog
 * stays Open until OK, Cancel, Enter or Escape ends it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/loop/Dialog.h"
#include "platform/pictures/Surface.h"

namespace {

// Must differ from the colours the dialog paints near the checked pixels, so that an untouched
// pixel can be told from a painted one.
constexpr std::uint16_t kDialogBackground = 0x1234;

Point Centre(const PixelRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() { surface.Fill(kDialogBackground); }
  Dialog Query(std::string value = "127.0.0.1") {
    return Dialog::Query(surface, "Join a network game", "Host address:", std::move(value));
  }
  // A button acts only on both halves, a press and then a release over it. Static, so that lambdas
  // without captures can call it.
  static void Click(Dialog& d, Point p) {
    d.PointerDown(p);
    d.PointerUp(p);
  }
  TDirectDrawSurface surface{800, 600};
};

TEST_F(DialogTest, EditLineStartsWithTheValueAndTakesTypingAndBackspace) {
  Dialog d = Query("10.0.0.");
  // The click clears the selection on the starting value; without it the first character typed
  // would replace "10.0.0." instead of following it.
  Click(d, Centre(d.EditBox()));
  d.Text("1");
  d.Text("5");
  d.Key(DialogKey::Backspace);
  d.Text("7");
  EXPECT_EQ(d.Value(), "10.0.0.17");
  EXPECT_EQ(d.Result(), DialogResult::Open);
}

TEST_F(DialogTest, BackspaceRemovesAWholeCharacterAndStopsWhenEmpty) {
  Dialog d = Query("h\xC3\xA9");  // "hé"
  Click(d, Centre(d.EditBox()));
  // Removes both bytes of the last character; taking one would leave broken UTF-8 behind.
  d.Key(DialogKey::Backspace);
  EXPECT_EQ(d.Value(), "h");
  d.Key(DialogKey::Backspace);
  // The line is already empty, and a further Backspace does nothing.
  d.Key(DialogKey::Backspace);
  EXPECT_EQ(d.Value(), "");
}

TEST_F(DialogTest, StartingValueIsSelectedSoTypingReplacesIt) {
  Dialog typed = Query("127.0.0.1");
  // The first character replaces the selected text and ends the selection, so the second is
  // appended.
  typed.Text("1");
  typed.Text("0");
  EXPECT_EQ(typed.Value(), "10");
  Dialog erased = Query("127.0.0.1");
  erased.Key(DialogKey::Backspace);
  EXPECT_EQ(erased.Value(), "");
  Dialog kept = Query("127.0.0.1");
  kept.Key(DialogKey::Enter);
  EXPECT_EQ(kept.Value(), "127.0.0.1");
}

TEST_F(DialogTest, EditLineHoldsAtMost255Characters) {
  Dialog d = Query("");
  for (int i = 0; i < 300; ++i) d.Text("a");
  EXPECT_EQ(d.Value().size(), 255U);
  Dialog wide = Query(std::string(254, 'a'));
  Click(wide, Centre(wide.EditBox()));
  // The limit counts characters, not bytes: 254 letters and one two-byte character make 255
  // characters in 256 bytes. Text that does not fit whole is cut between characters, not refused
  // outright.
  wide.Text("\xC3\xA9\xC3\xA9");  // two characters of two bytes: only the first fits
  std::string firstFits(254, 'a');
  firstFits += "\xC3\xA9";
  EXPECT_EQ(wide.Value(), firstFits);
}

TEST_F(DialogTest, EnterAnswersOkAndEscapeCancels) {
  Dialog ok = Query();
  ok.Key(DialogKey::Enter);
  EXPECT_EQ(ok.Result(), DialogResult::Ok);
  Dialog cancel = Query();
  cancel.Key(DialogKey::Escape);
  EXPECT_EQ(cancel.Result(), DialogResult::Cancel);
}

// The answer the caller sees: the edited text only after OK, however else the prompt ends.
TEST_F(DialogTest, OnlyOkAnswersWithTheEditedText) {
  struct Case {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    void (*close)(Dialog&);
    bool answered;
  };
  const Case cases[] = {
      {"Enter", [](Dialog& d) { d.Key(DialogKey::Enter); }, true},
      {"OK", [](Dialog& d) { Click(d, Centre(d.OkButton())); }, true},
      {"Cancel", [](Dialog& d) { Click(d, Centre(d.CancelButton())); }, false},
      {"Escape", [](Dialog& d) { d.Key(DialogKey::Escape); }, false},
      {"still open, as when the program ends", [](Dialog&) {}, false},
  };
  for (const Case& c : cases) {
    Dialog d = Query("127.0.0.1");
    // Replaces the selected starting value, so the dialog's text now differs from the caller's.
    d.Text("10.0.0.2");
    c.close(d);
    // Stands for the caller's variable, which Answer may overwrite only when it returns true.
    std::string value = "127.0.0.1";
    EXPECT_EQ(d.Answer(value), c.answered) << c.name;
    EXPECT_EQ(value, c.answered ? "10.0.0.2" : "127.0.0.1") << c.name;
  }
}

TEST_F(DialogTest, ButtonsActOnAPressAndReleaseOverThem) {
  Dialog ok = Query();
  Click(ok, Centre(ok.OkButton()));
  EXPECT_EQ(ok.Result(), DialogResult::Ok);

  Dialog cancel = Query();
  Click(cancel, Centre(cancel.CancelButton()));
  EXPECT_EQ(cancel.Result(), DialogResult::Cancel);

  Dialog slipped = Query();
  slipped.PointerDown(Centre(slipped.OkButton()));
  // Pressing one button and releasing over the other works neither. The clicks after it, on the
  // edit line and outside the buttons, leave the dialog open too.
  slipped.PointerUp(Centre(slipped.CancelButton()));
  Click(slipped, Centre(slipped.EditBox()));
  Click(slipped, {5, 5});
  EXPECT_EQ(slipped.Result(), DialogResult::Open);
}

TEST_F(DialogTest, AsTheLoopsClientItTakesThePlayersInputButNotThePlacedPointer) {
  using Kind = InputEvent::Kind;
  Dialog d = Query("10.0.0.2");
  const Point ok = Centre(d.OkButton());
  EXPECT_TRUE(d.Input(InputEvent::Pointer(Kind::PointerMoved, ok)));
  // Refusing a placed pointer passes it on to older clients, which is how the program can still
  // move the cursor while a box is open.
  EXPECT_FALSE(d.Input(InputEvent::Pointer(Kind::PointerPlaced, ok)));
  EXPECT_TRUE(d.Input(InputEvent::Typed("1")));
  EXPECT_TRUE(d.Input(InputEvent::KeyDown(DialogKey::Backspace)));
  // The "1" replaced the selected address and Backspace removed it, so nothing is left.
  EXPECT_EQ(d.Value(), "");
  EXPECT_TRUE(d.Input(InputEvent::Pointer(Kind::PointerPressed, ok)));
  EXPECT_EQ(d.Result(), DialogResult::Open);
  EXPECT_TRUE(d.Input(InputEvent::Pointer(Kind::PointerReleased, ok)));
  EXPECT_EQ(d.Result(), DialogResult::Ok);

  Dialog escaped = Query();
  EXPECT_TRUE(escaped.Input(InputEvent::KeyDown(DialogKey::Escape)));
  EXPECT_EQ(escaped.Result(), DialogResult::Cancel);
}

TEST_F(DialogTest, MessageBoxHasOnlyOkAndNoEditLine) {
  Dialog d = Dialog::Message(surface, "Broadside", "Image 'KnX' not found");
  EXPECT_FALSE(d.HasEditLine());
  d.Text("x");
  d.Key(DialogKey::Backspace);
  EXPECT_EQ(d.Value(), "");
  // A message has no Cancel button, and its rectangle has no width.
  EXPECT_EQ(d.CancelButton().w, 0);
  Click(d, Centre(d.OkButton()));
  EXPECT_EQ(d.Result(), DialogResult::Ok);
}

TEST_F(DialogTest, LongMessagesWrapInsideTheScreen) {
  const std::string word = "Windows socket error: Connection refused (111), on API 'connect' ";
  std::string message;
  for (int i = 0; i < 6; ++i) message += word;
  message += std::string(200, 'x');  // one word wider than the box
  const Dialog d = Dialog::Message(surface, "Broadside", message);
  const Dialog shortOne = Dialog::Message(surface, "Broadside", "Short");
  // Wrapping makes the panel taller, yet it must stay on the 600-line screen with its button
  // inside.
  EXPECT_GT(d.Panel().h, shortOne.Panel().h);
  EXPECT_GE(d.Panel().y, 0);
  EXPECT_LE(d.Panel().y + d.Panel().h, 600);
  EXPECT_LT(d.OkButton().y + d.OkButton().h, d.Panel().y + d.Panel().h);
}

TEST_F(DialogTest, AHugeMessageFillsTwelveLinesInsideTheScreen) {
  const Dialog huge = Dialog::Message(surface, "Broadside", std::string(1 << 20, 'a'));
  // 2000 characters already reach the limit on lines, so a text of 1048576 must give a panel of
  // the same height.
  const Dialog twelveLines = Dialog::Message(surface, "Broadside", std::string(2000, 'a'));
  EXPECT_EQ(huge.Panel().h, twelveLines.Panel().h);
  EXPECT_LE(huge.Panel().y + huge.Panel().h, 600);
}

TEST_F(DialogTest, PaintsAPanelWithTextAndABlinkingCaretAndLeavesTheRest) {
  Dialog d = Query("abc");
  Click(d, Centre(d.EditBox()));
  d.Paint(surface, 0);
  const PixelRect panel = d.Panel();
  // One pixel left of the panel, so painting even slightly too wide would show.
  EXPECT_EQ(surface.Pixel(panel.x - 1, panel.y + 10), kDialogBackground);
  EXPECT_EQ(surface.Pixel(0, 0), kDialogBackground);
  EXPECT_NE(surface.Pixel(panel.x + panel.w / 2, panel.y + panel.h - 3), kDialogBackground);

  // Dark text pixels inside the edit box, and the caret column right of the text.
  const PixelRect edit = d.EditBox();
  const auto darkColumns = [&] {
    int columns = 0;
    // The margin of three pixels keeps the border of the box out of the count.
    for (int x = edit.x + 3; x < edit.x + edit.w - 3; ++x) {
      bool dark = false;
      for (int y = edit.y + 3; y < edit.y + edit.h - 3; ++y) dark = dark || surface.Pixel(x, y) == 0x0000;
      // A column counts once however many dark pixels it holds, so the result is a width and not
      // an area.
      columns += dark ? 1 : 0;
    }
    return columns;
  };
  const int withCaret = darkColumns();
  // The caret is drawn at 0 and absent at 500. Both paints go to the same surface, so the second
  // must also clear the caret the first one left.
  d.Paint(surface, 500);
  const int withoutCaret = darkColumns();
  // Makes sure there is text at all; the comparison below would hold for an empty line too.
  EXPECT_GT(withoutCaret, 5);
  // The caret is one column wide and stands clear of the letters.
  EXPECT_EQ(withCaret, withoutCaret + 1);
}

TEST_F(DialogTest, LongValueScrollsSoItsEndStaysInView) {
  const Dialog d = Query(std::string(200, 'W'));
  d.Paint(surface, 0);
  const PixelRect edit = d.EditBox();
  // The caret sits at the right end of the box, and nothing is drawn past the box.
  bool caretNearRight = false;
  // Looks at the six columns just inside the right edge, at half height, where an upright caret
  // must cross.
  for (int x = edit.x + edit.w - 8; x < edit.x + edit.w - 2; ++x)
    caretNearRight = caretNearRight || surface.Pixel(x, edit.y + edit.h / 2) == 0x0000;
  EXPECT_TRUE(caretNearRight);
  // Text that was not clipped to the box would run on into this pixel.
  EXPECT_NE(surface.Pixel(edit.x + edit.w + 1, edit.y + edit.h / 2), 0x0000);
}

}  // namespace
