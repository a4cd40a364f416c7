/*
 * Checks how a stream of peer text is split into shots, digit runs, turn passes, leaves and bad
 * text, whatever reads it arrives in. SplitAll plays the receiver: it appends a chunk, takes
 * messages until none is ready, then drops what was taken, and the table tests compare its list
 * with the expected one. The last two tests call the splitter directly to see what it holds back
 * and when text goes.
 */
#include "opponents/MessageSplitter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Kind = PeerMessage::Kind;

// A message with its text copied out of the splitter.
struct Split {
  Kind kind;
  std::string text;
  bool cut = false;
  bool operator==(const Split&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Split's namespace.
void PrintTo(const Split& m, std::ostream* os) {
  *os << static_cast<int>(m.kind) << ":" << m.text << (m.cut ? "(cut)" : "");
}

// Feeds the chunks in turn, taking every whole message after each, as the receiver does.
// The seed is awaited until the first Digits message arrives.
std::vector<Split> SplitAll(const std::vector<std::string>& chunks, bool awaitingSeed) {
  MessageSplitter splitter;
  std::vector<Split> out;
  for (const auto& chunk : chunks) {
    splitter.Append(chunk);
    // Each chunk starts again at 0 because Drop has removed what was taken before.
    std::size_t at = 0;
    while (auto m = splitter.Next(at, awaitingSeed)) {
      if (m->kind == Kind::Digits) awaitingSeed = false;
      out.push_back({m->kind, std::string(m->text), m->cut});
    }
    splitter.Drop(at);
    EXPECT_LE(splitter.Pending().size(), MessageSplitter::kMostPending);
  }
  return out;
}

TEST(MessageSplitter, SeveralMessagesInOneRead) {
  const std::string longRun(40, '9');
  // A "/" claims up to three digits before it, so 523450/300 gives 523 and 450/300. With the seed
  // awaited, a short run that ends the read counts at once, as 7 and 450 do, while twelve nines
  // wait for what follows.
  struct {
    std::string stream;
    bool awaitingSeed;
    std::vector<Split> messages;
  } cases[] = {
      {"450/300*strelai", false, {{Kind::Shot, "450/300"}, {Kind::Turn, "*strelai"}}},
      {"523450/300", true, {{Kind::Digits, "523"}, {Kind::Shot, "450/300"}}},
      {"7", true, {{Kind::Digits, "7"}}},
      {"450/300*strelaidisconnect",
       false,
       {{Kind::Shot, "450/300"}, {Kind::Turn, "*strelai"}, {Kind::Leave, "disconnect"}}},
      {"*", false, {}},
      {"*450/300", false, {{Kind::Turn, "*"}, {Kind::Shot, "450/300"}}},
      {"*abc", false, {{Kind::Turn, "*abc"}}},
      {"Disconnect", false, {{Kind::Bad, "Disconnect"}}},
      {"450", true, {{Kind::Digits, "450"}}},
      {"450*strelai", false, {{Kind::Digits, "450"}, {Kind::Turn, "*strelai"}}},
      {"450/*strelai", false, {{Kind::Shot, "450/"}, {Kind::Turn, "*strelai"}}},
      {"hello/1disconnect", false, {{Kind::Bad, "hello/"}, {Kind::Digits, "1"}, {Kind::Leave, "disconnect"}}},
      {"disconnect523", false, {{Kind::Leave, "disconnect"}}},
      // A digit run is one message whatever its length, unless a "/" follows it.
      {"999999999999*strelai", true, {{Kind::Digits, "999999999999"}, {Kind::Turn, "*strelai"}}},
      {"999999999999", true, {}},
      {"9999999999999/300", false, {{Kind::Digits, "9999999999"}, {Kind::Shot, "999/300"}}},
      {"2147483647x", true, {{Kind::Digits, "2147483647"}, {Kind::Bad, "x"}}},
      // Longer than any field: cut, whether it arrives whole or in pieces.
      {longRun + "x", true, {{Kind::Digits, longRun.substr(0, 16), true}, {Kind::Bad, "x"}}},
      {longRun + "/300", true, {{Kind::Digits, longRun.substr(0, 16), true}, {Kind::Shot, "999/300"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitAll({c.stream}, c.awaitingSeed), c.messages) << c.stream;
  }
}

TEST(MessageSplitter, EveryCutIntoTwoReadsGivesTheSameMessages) {
  struct {
    std::string stream;
    bool awaitingSeed;
    std::set<std::size_t> ambiguous;  // cuts that leave a shorter run of digits that could be a seed
  } cases[] = {
      {"450/300*strelai719/549disconnect", false, {}},
      {"421/251*strelaidisconnect", false, {}},
      {"523450/300*strelai719/549", true, {1, 2}},
      {"7450/300disconnect", true, {2, 3}},
      {"99999999999999999999999999999999*strelai", true, {1, 2, 3}},
      {"1234567890123456789012345678/300*", false, {}},
      {"0000000000000000000000000005x", true, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    const auto whole = SplitAll({c.stream}, c.awaitingSeed);
    // Two empty results would compare equal and prove nothing.
    ASSERT_FALSE(whole.empty());
    for (std::size_t cut = 1; cut < c.stream.size(); ++cut) {
      // In "7450/300disconnect" a cut at 2 ends the first read in 74, which is taken as the seed
      // instead of 7. A cut at 1 leaves the right seed, so it is still tested.
      if (c.ambiguous.contains(cut)) continue;
      EXPECT_EQ(SplitAll({c.stream.substr(0, cut), c.stream.substr(cut)}, c.awaitingSeed), whole)
          << c.stream << " cut at " << cut;
    }
  }
}

// These make a run of 7,000 digits. The message keeps its first 16, while a shot after it takes
// the last three, 567.
TEST(MessageSplitter, LongRunInManyReadsIsOneCutMessage) {
  std::vector<std::string> reads(1000, "1234567");
  reads.push_back("x");
  EXPECT_EQ(SplitAll(reads, true), (std::vector<Split>{{Kind::Digits, "1234567123456712", true}, {Kind::Bad, "x"}}));
  reads.back() = "/300";
  EXPECT_EQ(SplitAll(reads, false),
            (std::vector<Split>{{Kind::Digits, "1234567123456712", true}, {Kind::Shot, "567/300"}}));
}

TEST(MessageSplitter, IncompleteTailWaitsForTheRest) {
  MessageSplitter splitter;
  std::size_t at = 0;
  // 450/30 still waits, as a third digit may follow; the final 0 completes the shot.
  for (const char* part : {"45", "0/3", "0"}) {
    splitter.Append(part);
    EXPECT_FALSE(splitter.Next(at, false)) << part;
  }
  splitter.Append("0");
  const auto shot = splitter.Next(at, false);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->text, "450/300");
  for (const char* part : {"disc", "*stre"}) {
    MessageSplitter s;
    std::size_t from = 0;
    s.Append(part);
    EXPECT_FALSE(s.Next(from, false)) << part;
  }
}

// Next moves only the caller's position, so a second pass from 0 reads the same shot. Drop(7)
// removes its seven characters, and positions then count from the new front.
TEST(MessageSplitter, ReadingDoesNotTakeUntilTold) {
  MessageSplitter splitter;
  splitter.Append("450/300*strelai");
  for (int pass = 0; pass < 2; ++pass) {
    std::size_t at = 0;
    EXPECT_EQ(splitter.Next(at, false)->text, "450/300");
    EXPECT_EQ(at, 7u);
  }
  splitter.Drop(7);
  std::size_t at = 0;
  EXPECT_EQ(splitter.Next(at, false)->text, "*strelai");
}

}  // namespace
