/*
 * Drives PeerTextReports with a hand-moved clock and reads back what it logs and which message box
 * it asks for. The fixture owns the log stream, the reporter writing to it and the current time,
 * so a second passes only when a test calls Advance. A box is taken with TakeBox and stays open
 * until BoxClosed.
 */
#include "platform/peertext/PeerTextReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;
using Clock = PeerTextReports::Clock;

class PeerTextReportsTest : public ::testing::Test {
 protected:
  // Must stay declared before reports, whose constructor takes this stream.
  std::ostringstream log;
  PeerTextReports reports{log};
  Clock::time_point now = Clock::time_point() + 1h;

  PeerTextReportsTest() { reports.Tick(now); }
  void Advance(Clock::duration by) {
    now += by;
    reports.Tick(now);
  }
  int Lines() const {
    const std::string text = log.str();
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }
};

TEST_F(PeerTextReportsTest, AFloodAsksForOneBoxAndWritesAFewLines) {
  // One line goes to the boxed failure and ten to the second's share, so 100000 - 11 = 99989 are
  // left out.
  for (int i = 0; i < 100000; ++i) reports.NotAnInteger(std::string("x").append(std::to_string(i % 10)));
  EXPECT_EQ(reports.Failures(), 100000u);
  EXPECT_EQ(reports.TakeBox(), "'x0' is not a valid integer value");
  EXPECT_FALSE(reports.TakeBox()) << "one box at a time";
  // The boxed one, then the second's share.
  EXPECT_EQ(Lines(), 1 + PeerTextReports::kLinesPerSecond);
  EXPECT_EQ(log.str().substr(0, 34), "'x0' is not a valid integer value\n");

  // The tick into the new second itself writes one line, the count of what was left out.
  Advance(1s);
  EXPECT_EQ(Lines(), 1 + PeerTextReports::kLinesPerSecond + 1);
  EXPECT_NE(log.str().find("(99989 more lines about the peer's text left out)"), std::string::npos) << log.str();
  EXPECT_EQ(reports.LinesLeftOut(), 99989u);
  reports.NotAnInteger("y");
  EXPECT_EQ(Lines(), 1 + PeerTextReports::kLinesPerSecond + 2) << "a new second, new lines";
}

TEST_F(PeerTextReportsTest, WhileTheBoxIsOpenAndForAPauseAfterItNoOtherIsAskedFor) {
  reports.NotAnInteger("a");
  ASSERT_TRUE(reports.TakeBox());
  reports.NotAnInteger("b");
  EXPECT_FALSE(reports.TakeBox()) << "the box is still open";
  reports.BoxClosed();
  reports.NotAnInteger("c");
  EXPECT_FALSE(reports.TakeBox()) << "just closed: the player may reach the menu first";
  Advance(PeerTextReports::kBoxPause);
  // The box shows 'd', so 'b' and 'c' were not queued for later.
  reports.NotAnInteger("d");
  EXPECT_EQ(reports.TakeBox(), "'d' is not a valid integer value");
}

TEST_F(PeerTextReportsTest, TheBoxedFailureIsLoggedEvenWhenTheSecondsLinesAreSpent) {
  for (int i = 0; i < 20; ++i) reports.Dropped("450/300");
  EXPECT_EQ(Lines(), PeerTextReports::kLinesPerSecond);
  EXPECT_NE(log.str().find("'450/300'"), std::string::npos);
  reports.NotAnInteger("z");
  EXPECT_EQ(Lines(), PeerTextReports::kLinesPerSecond + 1);
  EXPECT_TRUE(reports.TakeBox());
}

TEST_F(PeerTextReportsTest, FieldsAreShownCutAndWithoutControlBytes) {
  // Bytes outside printable ASCII become \x and two capital hex digits, and a field of 40 bytes is
  // cut to 32 plus dots.
  struct {
    std::string field;
    std::string shown;
  } cases[] = {
      {"Disconnect", "Disconnect"},     {"", ""},
      {"\x1b[31mred", "\\x1B[31mred"},  {std::string("a\0b", 3), "a\\x00b"},
      {"caf\xC3\xA9", "caf\\xC3\\xA9"}, {std::string(40, 'q'), std::string(32, 'q') + "..."},
  };
  for (const auto& c : cases) EXPECT_EQ(PeerTextReports::Shown(c.field), c.shown) << c.field;
}

}  // namespace
