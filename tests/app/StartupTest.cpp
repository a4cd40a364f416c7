#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "assets/CatalogueLoad.h"
#include "platform/pictures/TPictureCollectionItem.h"

namespace {

// A window standing in for the game's, failing at the step it is told to.
enum class StartupStep { None, Decoding, MakingWindow, ShowingWindow };

StartupStep failingStep = StartupStep::None;
std::vector<std::string> startupReports;

// Not a bitmap: its decoding fails on the decoding's own thread.
constexpr std::array<std::uint8_t, 2> kNotABitmap{'B', 'M'};
const std::array kBrokenPictures{PictureAsset{"Broken", 1, 1, false, {}, false, kNotABitmap}};

// What the game's window decodes before the display starts, broken when the test says so.
struct StartupPreload {
  CatalogueLoad catalogue{failingStep == StartupStep::Decoding ? std::span<const PictureAsset>(kBrokenPictures)
                                                               : std::span<const PictureAsset>(),
                          std::span<const SoundAsset>()};
};

struct StartupWindow {
  using Preload = StartupPreload;
  StartupWindow(TApplication& app, StartupPreload&& preload) : app_(app) {
    app.OnReport = [](const std::string& message) { startupReports.push_back(message); };
    TDXImageList images;
    TDXSound sound;
    TDXWaveList waves(sound);
    preload.catalogue.Into(images, waves);
    if (failingStep == StartupStep::MakingWindow) throw std::runtime_error("no window today");
  }
  void Show() {
    if (failingStep == StartupStep::ShowingWindow) throw std::runtime_error("no display today");
    app_.Terminate();
  }
  TApplication& app_;
};

// What decoding the broken picture on this thread reports.
std::string BrokenPictureMessage() {
  try {
    TPictureCollectionItem("Broken", kNotABitmap, false, {}, false);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "decoded";
}

TEST(Startup, AFailureAnywhereIsReportedAndEndsWithExitCodeOne) {
  struct Case {
    StartupStep failing;
    int exitCode;
    std::string line;  // on stderr
  };
  const std::string broken = BrokenPictureMessage();
  ASSERT_EQ(broken.rfind("Image 'Broken' is not a valid bitmap: ", 0), 0U) << broken;
  for (const Case& c : {Case{StartupStep::None, 0, ""}, Case{StartupStep::Decoding, 1, broken + "\n"},
                        Case{StartupStep::MakingWindow, 1, "no window today\n"},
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
