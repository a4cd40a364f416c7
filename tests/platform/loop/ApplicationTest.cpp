/*
 * Steps the application loop one pass at a time through ProcessMessages, with clients that record
 * what they get or throw. Clients attach themselves on construction, and a pass polls them in that
 * order, while input is offered to the newest first. Errors thrown by handlers come out through
 * OnReport and do not end the pass. Modal boxes run nested passes of the same loop, so several
 * tests check what a handler may do to the loop while it is being called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/display/TDXDraw.h"
#include "platform/loop/Application.h"
#include "platform/loop/Dialog.h"
#include "platform/loop/TDXTimer.h"
#include "platform/loop/TTimer.h"
#include "platform/peertext/PeerTextReports.h"
#include "platform/pictures/Surface.h"

namespace {

// A socket-like component whose poll can fail, as the sockets' do.
class FailingClient final : public LoopClient {
 public:
  // The loop refers to the client from here until the destructor detaches it, so the application
  // must outlive the client.
  explicit FailingClient(TApplication& app) : app_(app) { app_.Attach(*this); }
  ~FailingClient() { app_.Detach(*this); }
  void Poll(LoopClock::time_point) override {
    // Counted before anything can throw, so failed polls count too. onPoll runs ahead of the
    // error, which lets a test put other work before it.
    ++polls;
    if (onPoll) onPoll();
    if (fail) throw PlatformError("Asynchronous socket error 10053");
  }
  int polls = 0;
  bool fail = true;
  std::function<void()> onPoll;

 private:
  TApplication& app_;
};

// A client that records what the loop hands it, and takes the input it is told to take.
class RecordingClient final : public LoopClient {
 public:
  explicit RecordingClient(TApplication& app) : app_(app) { app_.Attach(*this); }
  ~RecordingClient() { app_.Detach(*this); }
  void Poll(LoopClock::time_point now) override {
    ++polls;
    handed.push_back(now);
    if (onPoll) onPoll();
  }
  void IdleFrame(LoopClock::time_point now) override {
    ++idleFrames;
    handed.push_back(now);
  }
  void WindowChanged(WindowChange change) override { changes.push_back(change); }
  // Records the kind whether or not it takes the event. Returning true keeps the event from older
  // clients.
  bool Input(const InputEvent& event) override {
    inputs.push_back(event.kind);
    return takesInput;
  }
  TDirectDrawSurface* ShownPicture() override { return shown; }

  int polls = 0;
  int idleFrames = 0;
  std::vector<LoopClock::time_point> handed;  // by each poll and idle frame, in order
  std::vector<WindowChange> changes;
  std::vector<InputEvent::Kind> inputs;
  bool takesInput = false;
  TDirectDrawSurface* shown = nullptr;
  std::function<void()> onPoll;

 private:
  TApplication& app_;
};

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest() {
    // Collects the messages in a list. The ApplicationDialogs tests leave OnReport unset, and
    // there ShowException opens a box instead.
    app.OnReport = [this](const std::string& message) { reports.push_back(message); };
  }
  TApplication app;
  std::vector<std::string> reports;
};

TEST_F(ApplicationTest, GuardReportsAndGoesOn) {
  bool after = false;
  app.Guard([] { throw PlatformError("Image 'KnX' not found"); });
  app.Guard([&] { after = true; });
  EXPECT_TRUE(after);
  EXPECT_EQ(reports, std::vector<std::string>{"Image 'KnX' not found"});
}

TEST_F(ApplicationTest, FailingHandlersAreReportedEveryPassAndTheRestStillRuns) {
  FailingClient client(app);
  TDXTimer frames(app);
  // No window is open here, so the application is not active and the timer must run regardless.
  frames.ActiveOnly = false;
  int delivered = 0;
  frames.OnTimer = [&](int) {
    ++delivered;
    throw PlatformError("Image 'BackG' not found");
  };
  for (int i = 0; i < 3; ++i) app.ProcessMessages();
  EXPECT_EQ(client.polls, 3);
  EXPECT_EQ(delivered, 3);
  // Three passes with two failures each. The client was attached before the timer, so its error
  // comes first in a pass.
  ASSERT_EQ(reports.size(), 6U);
  EXPECT_EQ(reports[0], "Asynchronous socket error 10053");
  EXPECT_EQ(reports[1], "Image 'BackG' not found");
}

TEST_F(ApplicationTest, NestedPassesDoNotReenterTheRunningHandler) {
  // A modal box opened from a frame keeps the loop going, but must not run that frame again.
  TDXTimer frames(app);
  frames.ActiveOnly = false;
  FailingClient client(app);
  client.fail = false;
  int depth = 0, maxDepth = 0;
  // The handler runs a whole pass from within itself. If the loop called it again there, depth
  // would reach 2 and the calls would go on nesting.
  frames.OnTimer = [&](int) {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    app.ProcessMessages();
    --depth;
  };
  app.ProcessMessages();
  EXPECT_EQ(maxDepth, 1);
  // The client is polled once by the outer pass and once by the nested one, so just the busy
  // handler is skipped.
  EXPECT_EQ(client.polls, 2);
}

TEST_F(ApplicationTest, ComponentDestroyedByAnEarlierHandlerIsNotPolled) {
  FailingClient first(app);
  auto second = std::make_unique<FailingClient>(app);
  first.fail = second->fail = false;
  // Destroys a client that the running pass has yet to reach. Its destructor detaches it, and the
  // loop must notice that or it would call a dead object.
  first.onPoll = [&] { second.reset(); };
  app.Attach(first);  // attaching twice still polls once
  app.ProcessMessages();
  EXPECT_EQ(first.polls, 1);
  EXPECT_EQ(second, nullptr);
  EXPECT_TRUE(reports.empty());
}

TEST_F(ApplicationTest, EveryClientPollsThenGetsItsIdleFrame) {
  RecordingClient first(app), second(app);
  std::vector<std::string> order;
  // The count is 0 in the first pass and 1 in the second, so second's idle frame falls between
  // first's two polls.
  first.onPoll = [&] { order.push_back("first poll, " + std::to_string(second.idleFrames) + " idle frames"); };
  second.onPoll = [&] { order.push_back("second poll"); };
  for (int i = 0; i < 2; ++i) app.ProcessMessages();
  EXPECT_EQ(order, (std::vector<std::string>{"first poll, 0 idle frames", "second poll", "first poll, 1 idle frames",
                                             "second poll"}));
  EXPECT_EQ(first.idleFrames, 2);
  EXPECT_EQ(second.idleFrames, 2);
}

TEST_F(ApplicationTest, EveryClientOfAPassIsHandedOneInstantOfTheClock) {
  RecordingClient first(app), second(app);
  // A handler that takes its time must not move the instant the clients after it see.
  first.onPoll = [] {
    // Waits until the clock has visibly moved on, so a loop that read it again for the next client
    // would hand out a different instant.
    const LoopClock::time_point entered = LoopClock::now();
    while (LoopClock::now() == entered) {
    }
  };
  for (int pass = 0; pass < 2; ++pass) {
    first.handed.clear();
    second.handed.clear();
    const LoopClock::time_point before = LoopClock::now();
    app.ProcessMessages();
    ASSERT_EQ(first.handed.size(), 2U);
    ASSERT_EQ(second.handed.size(), 2U);
    const LoopClock::time_point instant = first.handed[0];
    // The bounds show that the instant was read during this pass and not kept from the one before.
    EXPECT_GE(instant, before);
    EXPECT_LE(instant, LoopClock::now());
    for (const auto& handed : {first.handed, second.handed}) {
      // Two entries per client: its poll and its idle frame.
      EXPECT_EQ(handed, std::vector<LoopClock::time_point>(2, instant)) << "pass " << pass;
    }
  }
}

TEST_F(ApplicationTest, ABoxOverTheGameTakesThePointerButLetsTheProgramPlaceIt) {
  // Attached before the display, so it sees an input event only if the display lets it through.
  RecordingClient older(app);
  older.takesInput = true;
  TDXDraw display(app);
  std::vector<Point> moves;
  display.OnMouseMove = [&] { moves.push_back(app.GetCursorPos()); };
  display.Initialize();
  const auto passes = [this] {
    // Moving the system pointer comes back as an event, which may need more than one pass to
    // arrive.
    for (int i = 0; i < 3; ++i) app.ProcessMessages();
  };
  passes();
  // Opening the window may cause motion of its own, which must not count below.
  moves.clear();
  Dialog box = Dialog::Message(display.Surface(), "Broadside", "Asynchronous socket error 10053");

  // Placing goes past the box to the display, which moves the system pointer: the motion that
  // follows reaches the game once the box has gone.
  app.Attach(box);
  app.SetCursorPos(100, 200);
  app.Detach(box);
  passes();
  EXPECT_EQ(moves, std::vector<Point>{(Point{100, 200})});
  EXPECT_TRUE(older.inputs.empty()) << "the display, newer, took the pointer events";

  // While the box is open, the motion is the box's.
  app.Attach(box);
  app.SetCursorPos(300, 400);
  passes();
  app.Detach(box);
  passes();
  // Still only the earlier move: the box took this motion, although the cursor position itself has
  // changed.
  EXPECT_EQ(moves.size(), 1U);
  EXPECT_EQ(app.GetCursorPos(), (Point{300, 400}));
  EXPECT_TRUE(older.inputs.empty());
}

TEST_F(ApplicationTest, RunEndsWhenAHandlerTerminates) {
  TDXTimer frames(app);
  frames.ActiveOnly = false;
  int delivered = 0;
  frames.OnTimer = [&](int) {
    // Terminate is called from inside the fifth tick, and Run must return without delivering a
    // sixth.
    if (++delivered == 5) app.Terminate();
  };
  app.Run();
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(delivered, 5);
}

TEST_F(ApplicationTest, IdleLoopSleepsInsteadOfSpinning) {
  int passes = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  while (std::chrono::steady_clock::now() < end) {
    app.ProcessMessages();
    ++passes;
  }
  // Fewer than 100 passes in 200 ms means more than 2 ms a pass on average; a loop that never
  // slept would make far more.
  EXPECT_LT(passes, 100);
}

TEST_F(ApplicationTest, CursorPositionIsKeptInPictureCoordinates) {
  app.SetCursorPos(380, 320);
  EXPECT_EQ(app.GetCursorPos(), (Point{380, 320}));
  // Positions outside the 800x600 picture are held to its edge: 900 becomes 799 and -3 becomes 0.
  app.SetCursorPos(900, -3);
  EXPECT_EQ(app.GetCursorPos(), (Point{799, 0}));
}

TEST_F(ApplicationTest, CursorPlacedBeforeTheWindowOpensIsWhereThePointerStarts) {
  TDXDraw display(app);
  // Set before there is a window to move the pointer in, so the position must be kept and must
  // survive the events that opening brings.
  display.OnInitializing = [&] { app.SetCursorPos(380, 320); };
  std::vector<Point> moves;
  display.OnMouseMove = [&] { moves.push_back(app.GetCursorPos()); };
  display.Initialize();
  for (int i = 0; i < 3; ++i) app.ProcessMessages();
  EXPECT_EQ(app.GetCursorPos(), (Point{380, 320}));
  app.SetCursorPos(0, 599);
  for (int i = 0; i < 3; ++i) app.ProcessMessages();
  EXPECT_EQ(app.GetCursorPos(), (Point{0, 599}));
  ASSERT_FALSE(moves.empty());
  // Only the last move is compared; how many came before it is left open.
  EXPECT_EQ(moves.back(), (Point{0, 599}));
}

TEST_F(ApplicationTest, APeersFailuresGetOneReportFromTheLoopItself) {
  // A socket whose read brings a flood of text that is not a number.
  FailingClient socket(app);
  socket.fail = false;
  bool reading = false;
  socket.onPoll = [&] {
    reading = true;
    // The complaints are counted by the application and not thrown, so the loop in the handler
    // runs to its end.
    for (int i = 0; i < 1000; ++i) app.PeerText().NotAnInteger("abc");
    reading = false;
  };
  FailingClient other(app);
  other.fail = false;
  bool reportedWhileReading = false;
  // Replaces the fixture's handler, to note whether a report ever arrives in the middle of a read.
  app.OnReport = [&](const std::string& message) {
    reportedWhileReading = reportedWhileReading || reading;
    reports.push_back(message);
  };
  for (int i = 0; i < 3; ++i) app.ProcessMessages();
  // 3000 failures, 1000 in each of three passes, still give a single report.
  EXPECT_EQ(reports, std::vector<std::string>{"'abc' is not a valid integer value"});
  EXPECT_FALSE(reportedWhileReading) << "the report waits until the socket's handler has returned";
  EXPECT_EQ(socket.polls, 3) << "the socket goes on being read";
  EXPECT_EQ(other.polls, 3);
  EXPECT_EQ(app.PeerText().Failures(), 3000u);
}

TEST_F(ApplicationTest, OtherErrorsAreStillReportedWhereTheyHappen) {
  FailingClient socket(app);
  // The bad text comes first, then the poll throws. The reports are the other way round because
  // the text's report waits until the handler has returned.
  socket.onPoll = [&] { app.PeerText().NotAnInteger("abc"); };
  app.ProcessMessages();
  EXPECT_EQ(reports,
            (std::vector<std::string>{"Asynchronous socket error 10053", "'abc' is not a valid integer value"}));
}

TEST(ApplicationDialogs, HeadlessBoxReturnsAtOnce) {
  TApplication app;
  TDXDraw display(app);
  display.Initialize();
  app.ShowException(PlatformError("Windows socket error: Connection refused (111), on API 'connect'"));
  // Nobody can answer here, so both calls must return by themselves or the test would hang. The
  // prompt counts as cancelled and leaves the value alone.
  std::string value = "127.0.0.1";
  EXPECT_FALSE(app.InputQuery("Join a game", "Host address:", value));
  EXPECT_EQ(value, "127.0.0.1");
}

TEST(ApplicationDialogs, AnErrorBoxPaintsOverTheFramesUntilItCloses) {
  TApplication app;
  TDirectDrawSurface picture(800, 600);
  RecordingClient screen(app);
  screen.shown = &picture;
  TDirectDrawSurface frame(800, 600);
  bool overlaid = false;
  int nestedPolls = 0;
  // ShowException does not return until the box closes, so these polls come from the passes it
  // runs meanwhile.
  screen.onPoll = [&] {
    overlaid = app.FramesOverlaid();
    // The frame is filled anew at each poll, so the last PaintOverFrame must have drawn the box
    // again. Its middle is covered, while the corner at (0, 0) keeps the fill.
    frame.Fill(0x1234);
    app.PaintOverFrame(frame);
    // Nothing here answers the box: ending the application closes it.
    if (++nestedPolls == 3) app.Terminate();
  };
  EXPECT_FALSE(app.FramesOverlaid());
  app.ShowException(PlatformError("Image 'KnX' not found"));
  EXPECT_EQ(nestedPolls, 3) << "the loop went on while the box was open";
  EXPECT_TRUE(overlaid);
  EXPECT_NE(frame.Pixel(400, 300), 0x1234) << "the box is painted over the frame";
  EXPECT_EQ(frame.Pixel(0, 0), 0x1234);
  EXPECT_FALSE(app.FramesOverlaid());
}

TEST(ApplicationDialogs, OnQueryStandsInForThePrompt) {
  TApplication app;
  std::string asked;
  // The handler gets the current value and writes the answer into the same string; its return
  // value becomes InputQuery's.
  app.OnQuery = [&](const std::string& caption, const std::string& prompt, std::string& value) {
    asked = caption + "|" + prompt + "|" + value;
    value = "10.0.0.2";
    return true;
  };
  std::string value = "localhost";
  EXPECT_TRUE(app.InputQuery("Join", "Address:", value));
  EXPECT_EQ(asked, "Join|Address:|localhost");
  EXPECT_EQ(value, "10.0.0.2");
}

}  // namespace
