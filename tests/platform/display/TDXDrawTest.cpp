/*
 * Takes a display through starting, presenting and closing, and checks what its handlers see and
 * what outlasts the window. The fixture's handlers write to one shared list, so a test can check
 * their order, their number and the display's state at the moment of the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/TDXDraw.h"
#include "platform/loop/Application.h"

namespace {

class TDXDrawTest : public ::testing::Test {
 protected:
  TDXDrawTest() {
    // The flag is recorded as 0 or 1: the display is not yet initialized in this handler, and is
    // in OnInitialize.
    display.OnInitializing = [this] { calls.push_back("initializing:" + std::to_string(display.Initialized())); };
    display.OnInitialize = [this] { calls.push_back("initialize:" + std::to_string(display.Initialized())); };
    display.OnFinalize = [this] { calls.push_back("finalize"); };
  }
  TApplication app;
  std::vector<std::string> calls;  // outlives the display, whose destructor still reports
  TDXDraw display{app};
};

TEST_F(TDXDrawTest, StartsOnceAndCallsItsHandlersAroundTheWindow) {
  EXPECT_FALSE(display.Initialized());
  display.Initialize();
  // A repeated Initialize or Finalize must not call the handlers again; the final count of three
  // proves both.
  display.Initialize();
  EXPECT_TRUE(display.Initialized());
  EXPECT_TRUE(display.CanDraw());
  EXPECT_EQ(calls, (std::vector<std::string>{"initializing:0", "initialize:1"}));
  display.Finalize();
  display.Finalize();
  EXPECT_FALSE(display.Initialized());
  EXPECT_EQ(calls.back(), "finalize");
  EXPECT_EQ(calls.size(), 3U);
}

TEST_F(TDXDrawTest, SurfaceIsThePictureAndOutlivesTheWindow) {
  TDirectDrawSurface& surface = display.Surface();
  EXPECT_EQ(surface.Width(), 800);
  EXPECT_EQ(surface.Height(), 600);
  surface.Fill(0x07E0);
  display.Flip();  // not started: nothing to present, nothing to fail
  display.Initialize();
  for (int i = 0; i < 30; ++i) display.Flip();
  display.Finalize();
  EXPECT_EQ(display.Surface().Pixel(400, 300), 0x07E0);
}

TEST_F(TDXDrawTest, ShownWindowMakesTheApplicationActive) {
  display.Initialize();
  // Activation may take more than one pass to arrive, so up to five are allowed.
  for (int i = 0; i < 5 && !app.Active(); ++i) app.ProcessMessages();
  EXPECT_TRUE(app.Active());
}

TEST_F(TDXDrawTest, DestructorFinalizes) {
  int finalized = 0;
  {
    // A display of its own, so that its destructor runs inside the test; it is destroyed without a
    // call to Finalize.
    TDXDraw second(app);
    second.OnFinalize = [&] { ++finalized; };
    second.Initialize();
  }
  EXPECT_EQ(finalized, 1);
}

TEST_F(TDXDrawTest, FailedStartUpKeepsTheDisplayClosed) {
  // Replaces the fixture's handler. The exception must reach the caller of Initialize.
  display.OnInitializing = [] { throw std::runtime_error("start-up defaults failed"); };
  EXPECT_THROW(display.Initialize(), std::runtime_error);
  EXPECT_FALSE(display.Initialized());
}

}  // namespace
