/*
 * Pins the built texts to their literal wire form, then runs each through a MessageSplitter with a
 * turn pass right behind it, so that builder and splitter must agree on where a message ends.
 */
#include "opponents/MessageTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "opponents/MessageSplitter.h"

namespace {

using Kind = PeerMessage::Kind;

TEST(MessageTexts, EachMessageIsTheTextOnTheWire) {
  EXPECT_EQ(ShotText(450, 300), "450/300");
  EXPECT_EQ(ShotText(421, 549), "421/549");
  EXPECT_EQ(SeedText(523), "523");
  EXPECT_EQ(SeedText(0), "0");
  EXPECT_EQ(kTurnText, "*strelai");
  EXPECT_EQ(kLeaveText, "disconnect");
}

// What one copy builds, the other splits back into the same message, sent back to back as a miss
// and a leave are.
TEST(MessageTexts, TheSplitterReadsBackEveryTextBuilt) {
  const struct {
    std::string text;
    Kind kind;
    bool awaitingSeed;
  } messages[] = {
      {SeedText(0), Kind::Digits, true},           {SeedText(999), Kind::Digits, true},
      {ShotText(421, 251), Kind::Shot, false},     {ShotText(719, 549), Kind::Shot, false},
      {std::string(kTurnText), Kind::Turn, false}, {std::string(kLeaveText), Kind::Leave, false},
  };
  for (const auto& [text, kind, awaitingSeed] : messages) {
    MessageSplitter splitter;
    // A shot goes in as "421/251*strelai", with no separator to mark where it stops.
    splitter.Append(text + std::string(kTurnText));
    std::size_t at = 0;
    const auto first = splitter.Next(at, awaitingSeed);
    // Stops the test on an empty result, since the next lines dereference it.
    ASSERT_TRUE(first) << text;
    EXPECT_EQ(first->kind, kind) << text;
    EXPECT_EQ(first->text, text);
    // Continues from the position the first call left in at; a seed, if there was one, is already
    // taken.
    const auto second = splitter.Next(at, false);
    ASSERT_TRUE(second) << text;
    EXPECT_EQ(second->kind, Kind::Turn) << text;
  }
}

}  // namespace
