#include "tests/e2e/XvfbSession.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

constexpr std::chrono::seconds kStartTimeout{15};
constexpr std::chrono::seconds kToolTimeout{10};

// Reads the display number Xvfb writes to its -displayfd pipe once it accepts clients.
std::string ReadDisplayNumber(int fd, const std::string& logPath) {
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  std::string number;
  while (number.empty() || number.back() != '\n') {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd waiting{fd, POLLIN, 0};
    char byte = 0;
    if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0 ||
        read(fd, &byte, 1) != 1) {
      throw std::runtime_error("Xvfb reported no display number within 15 s:\n" + ReadWhole(logPath));
    }
    number += byte;
  }
  number.pop_back();
  return number;
}

}  // namespace

XvfbSession::XvfbSession(ScreenSize screen) : screen_(screen) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  const std::string logPath = Directory() + "/xvfb.log";
  try {
    server_ = std::make_unique<ChildProcess>(
        // A black root window (-br), so that nothing shows until the game's window does.
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                                 screen_.Text(), "-br", "-fbdir", Directory(), "-nolisten", "tcp"},
        std::vector<std::string>{}, logPath, pipeFds[1]);
  } catch (...) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    throw;
  }
  close(pipeFds[1]);
  try {
    display_ = std::string(":").append(ReadDisplayNumber(pipeFds[0], logPath));
  } catch (...) {
    close(pipeFds[0]);
    throw;
  }
  close(pipeFds[0]);
}

std::string XvfbSession::ScreenPath() const { return Directory() + "/Xvfb_screen0"; }

XwdImage XvfbSession::ReadScreen() const { return XwdImage::Load(ScreenPath()); }

void XvfbSession::Xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string logPath = Directory() + "/xdotool.log";
  const int code = RunToEnd(argv, {"DISPLAY=" + display_}, logPath, kToolTimeout);
  if (code != 0) {
    throw std::runtime_error("xdotool exited with status " + std::to_string(code) + ":\n" +
                             ReadWhole(logPath));
  }
}

std::string XvfbSession::XdotoolOutput(const std::vector<std::string>& args) const {
  const std::string outputPath = Directory() + "/xdotool-output.txt";
  std::filesystem::remove(outputPath);
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  if (RunToEnd(argv, {"DISPLAY=" + display_}, outputPath, kToolTimeout) != 0) {
    throw std::runtime_error("xdotool failed:\n" + ReadWhole(outputPath));
  }
  return ReadWhole(outputPath);
}

int XvfbSession::RunOnDisplay(const std::vector<std::string>& argv) const {
  return RunToEnd(argv, {"DISPLAY=" + display_}, Directory() + "/" + argv.at(0) + ".log", kToolTimeout);
}

std::unique_ptr<ChildProcess> XvfbSession::StartOnDisplay(const std::vector<std::string>& argv) const {
  return std::make_unique<ChildProcess>(argv, std::vector<std::string>{"DISPLAY=" + display_},
                                        Directory() + "/" + argv.at(0) + ".log");
}

void XvfbSession::StartWindowManager() {
  // Its own settings directory, empty, so that openbox takes its defaults and nothing of the user's.
  windowManager_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"openbox"},
      std::vector<std::string>{"DISPLAY=" + display_, "XDG_CONFIG_HOME=" + Directory(), "HOME=" + Directory()},
      Directory() + "/openbox.log");
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  // wmctrl -m fails until a manager has announced itself on the root window.
  while (RunOnDisplay({"wmctrl", "-m"}) != 0) {
    if (windowManager_->WaitForExit(std::chrono::milliseconds{0}) ||
        std::chrono::steady_clock::now() >= deadline) {
      throw std::runtime_error("openbox did not start:\n" + ReadWhole(Directory() + "/openbox.log"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{20});
  }
}

void XvfbSession::SaveScreenshot(const std::string& pngPath) const {
  // The screen file changes under a reader; convert works on a copy taken in one go.
  const std::string snapshot = Directory() + "/snapshot.xwd";
  std::filesystem::copy_file(ScreenPath(), snapshot, std::filesystem::copy_options::overwrite_existing);
  const int code = RunToEnd({"convert", "xwd:" + snapshot, "png:" + pngPath}, {},
                            Directory() + "/convert.log", kToolTimeout);
  if (code != 0) throw std::runtime_error("convert could not write " + pngPath);
}
