#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Startup.h"

namespace {

// A window standing in for the game's, failing at the step it is told to.
enum class StartupStep { None, MakingWindow, ShowingWindow };

StartupStep failingStep = StartupStep::None;
std::vector<std::string> startupReports;

struct StartupWindow {
  explicit StartupWindow(TApplication& app) : app_(app) {
    app.OnReport = [](const std::string& message) { startupReports.push_back(message); };
    if (failingStep == StartupStep::MakingWindow) throw std::runtime_error("no window today");
  }
  void Show() {
    if (failingStep == StartupStep::ShowingWindow) throw std::runtime_error("no display today");
    app_.Terminate();
  }
  TApplication& app_;
};

TEST(Startup, AFailureAnywhereIsReportedAndEndsWithExitCodeOne) {
  struct Case {
    StartupStep failing;
    int exitCode;
    std::string line;  // on stderr
  };
  for (const Case& c : {Case{StartupStep::None, 0, ""}, Case{StartupStep::MakingWindow, 1, "no window today\n"},
                        Case{StartupStep::ShowingWindow, 1, "no display today\n"}}) {
    failingStep = c.failing;
    startupReports.clear();
    testing::internal::CaptureStderr();
    const int exitCode = RunGame<StartupWindow>();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, c.exitCode) << c.line;
    EXPECT_NE(err.find(c.line), std::string::npos) << err;
    // The window had set the report's handler before it failed: the report went through it.
    if (c.exitCode != 0) {
      EXPECT_EQ(startupReports, std::vector<std::string>{c.line.substr(0, c.line.size() - 1)});
    }
  }
  failingStep = StartupStep::None;
}

}  // namespace
