#include "tests/e2e/XvfbSession.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Bounds on a server, a window manager or a tool that has hung: none of them takes more than a
// few seconds even on a loaded machine.
constexpr std::chrono::seconds kStartTimeout{60};
constexpr std::chrono::seconds kToolTimeout{30};
constexpr std::chrono::milliseconds kPollPeriod{20};
// How long a window manager may take to manage a window once it runs, before the window is taken
// for one it missed.
constexpr std::chrono::seconds kProbePatience{3};
// A number whose lock was free can still be held, in this network namespace, by a server that
// takes no lock: the server then ends at once, and another number is tried.
constexpr int kServerAttempts = 3;

// Reads the display number Xvfb writes to its -displayfd pipe once it accepts clients; nullopt
// when the server ends first.
std::optional<std::string> ReadDisplayNumber(int fd, ChildProcess& server, const std::string& display) {
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  std::string number;
  while (number.empty() || number.back() != '\n') {
    pollfd waiting{fd, POLLIN, 0};
    const int ready = poll(&waiting, 1, static_cast<int>(kPollPeriod.count()));
    char byte = 0;
    if (ready > 0 && read(fd, &byte, 1) == 1) {
      number += byte;
      continue;
    }
    if (server.WaitForExit(std::chrono::milliseconds{0})) return std::nullopt;
    if (std::chrono::steady_clock::now() >= deadline) {
      throw std::runtime_error("Xvfb on " + display + " took no clients within 60 s");
    }
  }
  number.pop_back();
  return number;
}

}  // namespace

XvfbSession::XvfbSession(ScreenSize screen) : screen_(screen) {
  for (int attempt = 1; attempt <= kServerAttempts; ++attempt) {
    if (TryStart()) return;
  }
  throw std::runtime_error("Xvfb ended before it took clients, " + std::to_string(kServerAttempts) +
                           " times; the last: " + Describe());
}

bool XvfbSession::TryStart() {
  server_.reset();
  lock_ = std::make_unique<DisplayLock>();
  display_ = lock_->Display();
  std::ofstream(LogPath(), std::ios::trunc).flush();
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  try {
    // No reset when the last client leaves: a reset drops a client still connecting (a window
    // manager's, while a poll's client has just left) and compiles the keymap again.
    // A black root window (-br), so that nothing shows until the game's window does.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", display_, "-displayfd", std::to_string(pipeFds[1]), "-noreset", "-screen", "0",
                                 screen_.Text(), "-br", "-fbdir", Directory(), "-nolisten", "tcp"},
        std::vector<std::string>{}, LogPath(), pipeFds[1]);
  } catch (...) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    throw;
  }
  close(pipeFds[1]);
  std::optional<std::string> number;
  try {
    number = ReadDisplayNumber(pipeFds[0], *server_, display_);
  } catch (const std::exception& error) {
    close(pipeFds[0]);
    throw std::runtime_error(error.what() + ("; its log:\n" + ReadWhole(LogPath())));
  }
  close(pipeFds[0]);
  if (number && ":" + *number != display_) {
    throw std::runtime_error("Xvfb started on :" + *number + " instead of " + display_);
  }
  return number.has_value();
}

std::string XvfbSession::Describe() const { return "Xvfb on " + display_ + ", its log:\n" + ReadWhole(LogPath()); }

std::string XvfbSession::ScreenPath() const { return Directory() + "/Xvfb_screen0"; }

XwdImage XvfbSession::ReadScreen() const { return XwdImage::Load(ScreenPath()); }

std::string XvfbSession::ReadScreenFile() const { return ReadWhole(ScreenPath()); }

void XvfbSession::Xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string logPath = Directory() + "/xdotool.log";
  const int code = RunToEnd(argv, {"DISPLAY=" + display_}, logPath, kToolTimeout);
  if (code != 0) {
    throw std::runtime_error("xdotool on " + display_ + " exited with status " + std::to_string(code) + ":\n" +
                             ReadWhole(logPath));
  }
}

std::string XvfbSession::XdotoolOutput(const std::vector<std::string>& args) const {
  const std::string outputPath = Directory() + "/xdotool-output.txt";
  std::filesystem::remove(outputPath);
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  if (RunToEnd(argv, {"DISPLAY=" + display_}, outputPath, kToolTimeout) != 0) {
    throw std::runtime_error("xdotool on " + display_ + " failed:\n" + ReadWhole(outputPath));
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
  const auto giveUpIfOver = [&](const std::string& what) {
    const std::optional<int> ended = windowManager_->WaitForExit(std::chrono::milliseconds{0});
    if (!ended && std::chrono::steady_clock::now() < deadline) return;
    const std::string why = ended ? DescribeWaitStatus(*ended) : what + " within 60 s";
    throw std::runtime_error("openbox on " + display_ + " " + why + ", its log:\n" +
                             ReadWhole(Directory() + "/openbox.log") + "\n" + Describe());
  };
  // wmctrl -m fails until a manager has announced itself on the root window.
  while (RunOnDisplay({"wmctrl", "-m"}) != 0) {
    giveUpIfOver("did not start");
    std::this_thread::sleep_for(kPollPeriod);
  }
  // Announced is not ready: a window mapped while openbox is still starting may never be managed
  // (one start in seven on a loaded machine), and the game would wait for its map forever. Once
  // openbox manages a window of the session's own, it handles the game's too; a probe window it
  // missed is replaced by a new one.
  const std::string probeName = "broadside-wm-ready";
  const std::vector<std::string> managed{
      "sh", "-c",
      "w=$(xdotool search --classname " + probeName +
          " | head -n 1) && [ -n \"$w\" ] && xprop -id \"$w\" WM_STATE | grep -q Normal"};
  bool ready = false;
  while (!ready) {
    const std::unique_ptr<ChildProcess> probe =
        StartOnDisplay({"xmessage", "-name", probeName, "-title", probeName, "ready"});
    const auto replaced = std::chrono::steady_clock::now() + kProbePatience;
    do {
      ready = RunOnDisplay(managed) == 0;
      if (ready) break;
      giveUpIfOver("managed none of its windows");
      std::this_thread::sleep_for(kPollPeriod);
    } while (std::chrono::steady_clock::now() < replaced);
  }
  // Gone from the manager's list too, so that it neither holds the focus nor decides where the
  // game's window goes.
  while (RunOnDisplay({"sh", "-c", "! wmctrl -l | grep -q " + probeName}) != 0) {
    giveUpIfOver("kept a closed window");
    std::this_thread::sleep_for(kPollPeriod);
  }
}

void XvfbSession::SaveScreenshot(const std::string& pngPath) const {
  // The screen file changes under a reader; convert works on a copy taken in one go.
  const std::string snapshot = Directory() + "/snapshot.xwd";
  std::filesystem::copy_file(ScreenPath(), snapshot, std::filesystem::copy_options::overwrite_existing);
  const int code =
      RunToEnd({"convert", "xwd:" + snapshot, "png:" + pngPath}, {}, Directory() + "/convert.log", kToolTimeout);
  if (code != 0) throw std::runtime_error("convert could not write " + pngPath);
}
