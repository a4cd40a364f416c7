/*
 * Runs weston as a child process that draws into an Xvfb session, and hands clients the variables
 * that lead to it. The constructor writes the settings, starts weston, then polls its log and
 * runtime folder until both show it is up. It alone sets xDisplay_, so ClientEnvironment has a
 * full answer once construction returns. The Xvfb session is held by reference and must outlive
 * this object.
 */
#include "tests/e2e/WestonSession.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "tests/e2e/TextFile.h"

namespace {

constexpr const char* kSocketName = "broadside-wayland";
constexpr std::chrono::seconds kWestonStartTimeout{20};
constexpr std::chrono::milliseconds kLogPollPeriod{20};

// ":N" from the log's line "xserver listening on display :N", "" before weston has written it.
std::string XWaylandDisplay(const std::string& log) {
  const std::string line = "xserver listening on display :";
  const std::size_t at = log.find(line);
  if (at == std::string::npos) return "";
  const auto digits = log.begin() + static_cast<std::ptrdiff_t>(at + line.size());
  const auto end = std::find_if(digits, log.end(), [](char c) { return c < '0' || c > '9'; });
  // Digits at the very end of the log may be half a number: ":1" could still grow to ":12". The
  // number counts only once another character follows it.
  if (end == digits || end == log.end()) return "";
  std::string display(1, ':');
  display.append(digits, end);
  return display;
}

// A black desktop without a panel, as Xvfb's screen is without the game, and nothing animated,
// so that every pixel on the screen is the game's once its window shows.
constexpr const char* kSettings =
    "[shell]\n"
    "background-color=0xff000000\n"
    "panel-position=none\n"
    "locking=false\n"
    "animation=none\n"
    "close-animation=none\n"
    "startup-animation=none\n"
    "focus-animation=none\n"
    "[input-method]\n"
    "path=\n";

}  // namespace

WestonSession::WestonSession(const XvfbSession& server, int scale)
    : server_(server), logPath_(server.Directory() + "/weston.log") {
  // Wayland clients refuse a runtime folder that others may read.
  chmod(runtime_.Path().c_str(), 0700);
  const std::string settingsPath = server_.Directory() + "/weston.ini";
  // The stream is a temporary, so the file is flushed and closed before weston starts and reads
  // it.
  std::ofstream(settingsPath) << kSettings;
  const ScreenSize& screen = server_.Screen();
  // The size is given in logical pixels: 1920x1080 at scale 2 becomes 960 by 540. The division
  // drops remainders, so the scale should divide both sides, and it must not be 0.
  weston_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"weston", "--config=" + settingsPath, "--backend=x11-backend.so", "--use-pixman",
                               "--width=" + std::to_string(screen.width / scale),
                               "--height=" + std::to_string(screen.height / scale), "--scale=" + std::to_string(scale),
                               "--xwayland", std::string("--socket=") + kSocketName, "--idle-time=0",
                               "--log=" + logPath_},
      std::vector<std::string>{"DISPLAY=" + server_.Display(), "XDG_RUNTIME_DIR=" + runtime_.Path().string(),
                               "WAYLAND_DISPLAY=", "HOME=" + server_.Directory()},
      server_.Directory() + "/weston.out");
  const auto deadline = std::chrono::steady_clock::now() + kWestonStartTimeout;
  while (true) {
    const std::string log = ReadTextFile(logPath_);
    const std::string display = XWaylandDisplay(log);
    // The log line vouches only for XWayland; the socket's file shows that Wayland clients have
    // something to connect to.
    if (!display.empty() && std::filesystem::exists(runtime_.Path() / kSocketName)) {
      xDisplay_ = display;
      break;
    }
    if (weston_->WaitForExit(std::chrono::milliseconds{0}) || std::chrono::steady_clock::now() >= deadline) {
      throw std::runtime_error("weston did not start:\n" + log + ReadTextFile(server_.Directory() + "/weston.out"));
    }
    std::this_thread::sleep_for(kLogPollPeriod);
  }
}

std::vector<std::string> WestonSession::ClientEnvironment() const {
  return {std::string("WAYLAND_DISPLAY=") + kSocketName, "XDG_RUNTIME_DIR=" + runtime_.Path().string(),
          "DISPLAY=" + xDisplay_};
}

void WestonSession::AlignPointer() const {
  const ScreenSize& screen = server_.Screen();
  // From the far corner of an 800x600 screen the second move is (-799, -599), enough to reach the
  // origin from anywhere on it.
  server_.Xdotool({"mousemove", std::to_string(screen.width - 1), std::to_string(screen.height - 1), "sleep", "0.05",
                   "mousemove", "0", "0", "sleep", "0.05"});
}
