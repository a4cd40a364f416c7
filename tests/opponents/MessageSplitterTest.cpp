#include "opponents/MessageSplitter.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

// Readable failures: kind and text.
void PrintTo(const PeerMessage& m, std::ostream* os) { *os << static_cast<int>(m.kind) << ":" << m.text; }

namespace {

using Kind = PeerMessage::Kind;

// Feeds the chunks in turn, taking every whole message after each, as the read handler does.
// The seed is awaited until the first Digits message arrives.
std::vector<PeerMessage> Split(const std::vector<std::string>& chunks, bool awaitingSeed) {
  MessageSplitter splitter;
  std::vector<PeerMessage> out;
  for (const auto& chunk : chunks) {
    splitter.Append(chunk);
    while (auto m = splitter.Next(awaitingSeed)) {
      if (m->kind == Kind::Digits) awaitingSeed = false;
      out.push_back(*m);
    }
  }
  return out;
}

TEST(MessageSplitter, SeveralMessagesInOneRead) {
  struct {
    std::string stream;
    bool awaitingSeed;
    std::vector<PeerMessage> messages;
  } cases[] = {
      {"450/300*strelai", false, {{Kind::Shot, "450/300"}, {Kind::Turn, "*strelai"}}},
      {"523450/300", true, {{Kind::Digits, "523"}, {Kind::Shot, "450/300"}}},
      {"7", true, {{Kind::Digits, "7"}}},
      {"450/300*strelaidisconnect", false,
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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Split({c.stream}, c.awaitingSeed), c.messages) << c.stream;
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
  };
  for (const auto& c : cases) {
    const auto whole = Split({c.stream}, c.awaitingSeed);
    ASSERT_FALSE(whole.empty());
    for (std::size_t cut = 1; cut < c.stream.size(); ++cut) {
      if (c.ambiguous.contains(cut)) continue;
      EXPECT_EQ(Split({c.stream.substr(0, cut), c.stream.substr(cut)}, c.awaitingSeed), whole)
          << c.stream << " cut at " << cut;
    }
  }
}

TEST(MessageSplitter, IncompleteTailWaitsForTheRest) {
  MessageSplitter splitter;
  for (const char* part : {"45", "0/3", "0"}) {
    splitter.Append(part);
    EXPECT_FALSE(splitter.Next(false)) << part;
  }
  splitter.Append("0");
  EXPECT_EQ(splitter.Next(false), (PeerMessage{Kind::Shot, "450/300"}));
  for (const char* part : {"disc", "*stre"}) {
    MessageSplitter s;
    s.Append(part);
    EXPECT_FALSE(s.Next(false)) << part;
  }
}

TEST(MessageSplitter, WhatAPeerMayFloodStaysBounded) {
  MessageSplitter splitter;
  std::size_t messages = 0;
  for (int i = 0; i < 10000; ++i) {
    splitter.Append(i % 3 ? "9999999" : "xyz*");
    while (splitter.Next(false)) ++messages;
    ASSERT_LE(splitter.Pending().size(), 16u);
  }
  EXPECT_GT(messages, 0u);
}

}  // namespace
