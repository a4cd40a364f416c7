// The tests' X servers: each on a display no other server on the machine can take, each keeping
// its state when a client leaves.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/XvfbSession.h"

namespace {

using namespace std::chrono_literals;

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string LockPath(const XvfbSession& session) { return "/tmp/.X" + session.Display().substr(1) + "-lock"; }

TEST(XvfbSessionTest, EachSessionHoldsADisplayOfItsOwnUntilItGoes) {
  std::string firstLock;
  {
    const XvfbSession first;
    const XvfbSession second;
    EXPECT_NE(first.Display(), second.Display());
    firstLock = LockPath(first);
    // As X servers write theirs: a live pid in ten columns and a newline.
    const std::string expected =
        std::string(10 - std::to_string(getpid()).size(), ' ') + std::to_string(getpid()) + "\n";
    EXPECT_EQ(ReadWhole(firstLock), expected);
    EXPECT_EQ(ReadWhole(LockPath(second)), expected);
  }
  EXPECT_FALSE(std::filesystem::exists(firstLock));
}

TEST(XvfbSessionTest, AServerThatLocksIsRefusedTheSessionsDisplay) {
  const XvfbSession session;
  const std::string log = session.Directory() + "/intruder.log";
  ChildProcess intruder({"Xvfb", session.Display(), "-nolisten", "tcp"}, {}, log);
  const std::optional<int> status = intruder.WaitForExit(60s);
  ASSERT_TRUE(status) << "a second server runs on " << session.Display();
  EXPECT_NE(ReadWhole(log).find("Server is already active for display"), std::string::npos) << ReadWhole(log);
  EXPECT_EQ(session.RunOnDisplay({"xdpyinfo"}), 0) << session.Describe();
}

// A reset when the last client leaves would drop any client still connecting, such as a window
// manager starting while a poll's client comes and goes.
TEST(XvfbSessionTest, ServerKeepsItsStateWhenTheLastClientLeaves) {
  const XvfbSession session;
  ASSERT_EQ(session.RunOnDisplay({"xprop", "-root", "-f", "BROADSIDE_MARK", "8s", "-set", "BROADSIDE_MARK", "kept"}),
            0);
  const std::string output = session.Directory() + "/mark.txt";
  ASSERT_EQ(RunToEnd({"xprop", "-root", "BROADSIDE_MARK"}, {"DISPLAY=" + session.Display()}, output, 30s), 0);
  EXPECT_NE(ReadWhole(output).find("\"kept\""), std::string::npos) << ReadWhole(output);
}

}  // namespace
