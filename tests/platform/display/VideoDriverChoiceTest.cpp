/*
 * Checks the decisions about SDL's video driver that rest on plain strings: which drivers show
 * nothing, whether a variable asks for a driver, what to say when no display opens, when the
 * Compose table can be skipped, and which output names mean XWayland. The functions take the
 * variables' values as arguments, so no test touches the environment.
 */
#include "platform/display/VideoDriverChoice.h"

#include <gtest/gtest.h>

namespace {

// The whole name must match, in any case: "Dummy" counts, "offscreen2" does not.
TEST(VideoDriverChoice, OnlyTheOffscreenAndDummyDriversAreHeadless) {
  EXPECT_TRUE(HeadlessDriver("offscreen"));
  EXPECT_TRUE(HeadlessDriver("dummy"));
  EXPECT_TRUE(HeadlessDriver("Dummy"));
  EXPECT_FALSE(HeadlessDriver("x11"));
  EXPECT_FALSE(HeadlessDriver("wayland"));
  EXPECT_FALSE(HeadlessDriver("KMSDRM"));
  EXPECT_FALSE(HeadlessDriver("offscreen2"));
}

struct Asked {
  const char* variable;
  const char* driver;
  bool asked;
};

// SDL takes one name or a list to try in order, in any case.
constexpr Asked kAsked[] = {
    {nullptr, "offscreen", false},        {"", "offscreen", false},        {"offscreen", "offscreen", true},
    {"OFFSCREEN", "offscreen", true},     {"x11", "offscreen", false},     {"x11,offscreen", "offscreen", true},
    {"offscreen,x11", "offscreen", true}, {"x11,wayland", "dummy", false}, {"off", "offscreen", false},
    {"offscreenx", "offscreen", false},   {"dummy,", "dummy", true},       {",", "dummy", false},
};

TEST(VideoDriverChoice, ADriverIsAskedForOnlyWhenTheVariableNamesIt) {
  for (const Asked& a : kAsked) {
    // List entries are compared whole, so neither "off" nor "offscreenx" names offscreen. Empty
    // entries are harmless: "dummy," still names dummy and "," names nothing.
    EXPECT_EQ(DriverAskedFor(a.variable, a.driver), a.asked)
        << (a.variable != nullptr ? a.variable : "(unset)") << " names " << a.driver;
  }
}

TEST(VideoDriverChoice, TheNoDisplayMessageNamesBothVariables) {
  EXPECT_EQ(NoDisplayMessage(nullptr, nullptr),
            "no display: DISPLAY is not set and WAYLAND_DISPLAY is not set; start the game on a desktop "
            "(SDL_VIDEODRIVER=offscreen runs it unseen)");
  // An empty variable is reported as not set, just like a null one; a variable with a value is
  // quoted as one that cannot be opened.
  EXPECT_EQ(NoDisplayMessage(":7", ""),
            "no display: DISPLAY=:7 cannot be opened and WAYLAND_DISPLAY is not set; start the game on a desktop "
            "(SDL_VIDEODRIVER=offscreen runs it unseen)");
  EXPECT_NE(NoDisplayMessage(nullptr, "wayland-1").find("and WAYLAND_DISPLAY=wayland-1 cannot be opened;"),
            std::string::npos);
}

// The inputs are the driver list, the X display and the player's Compose file, where null stands
// for an unset variable.
struct Compose {
  const char* variable;
  const char* display;
  const char* composeFile;
  bool skippable;
};

// Only where SDL tries X first, on a display there is, and the player chose no Compose file.
constexpr Compose kCompose[] = {
    {nullptr, ":0", nullptr, true},      {"", ":0", nullptr, true},
    {"x11", ":0", nullptr, true},        {"X11,wayland", ":0", nullptr, true},
    {"wayland", ":0", nullptr, false},   {"wayland,x11", ":0", nullptr, false},
    {"offscreen", ":0", nullptr, false}, {nullptr, nullptr, nullptr, false},
    {nullptr, "", nullptr, false},       {nullptr, ":0", "/home/p/.XCompose", false},
    {nullptr, ":0", "", false},          {"x11wayland", ":0", nullptr, false},
};

TEST(VideoDriverChoice, TheComposeTableIsSkippedOnlyForXAndNoFileOfThePlayers) {
  for (const Compose& c : kCompose) {
    // An unset or empty driver list counts as X first, while "wayland,x11" does not. A Compose
    // file variable that is set but empty still counts as the player's choice and prevents
    // skipping.
    EXPECT_EQ(ComposeTableSkippable(c.variable, c.display, c.composeFile), c.skippable)
        << (c.variable != nullptr ? c.variable : "(unset)") << ", DISPLAY "
        << (c.display != nullptr ? c.display : "(unset)") << ", XCOMPOSEFILE "
        << (c.composeFile != nullptr ? c.composeFile : "(unset)");
  }
}

TEST(VideoDriverChoice, XWaylandIsKnownByTheNamesOfItsOutputs) {
  // The number after the name and the size behind it may vary.
  EXPECT_TRUE(XWaylandOutput("XWAYLAND0 22\""));
  EXPECT_TRUE(XWaylandOutput("XWAYLAND1"));
  EXPECT_FALSE(XWaylandOutput("screen"));
  EXPECT_FALSE(XWaylandOutput("DELL U2720Q 27\""));
  EXPECT_FALSE(XWaylandOutput(""));
}

}  // namespace
