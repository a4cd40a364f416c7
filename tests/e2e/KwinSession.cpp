/*
 * Brings up a nested desktop in steps that depend on each other: a private runtime folder, a
 * session bus in it, then kwin connected to that bus and to the Xvfb. A socket file appearing is
 * the sign that a server is up, and the constructor returns only after both have appeared.
 */
#include "tests/e2e/KwinSession.h"

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "tests/e2e/TextFile.h"

namespace {

// Passed to kwin, awaited as a file in the runtime folder and handed to clients, so all three must
// agree.
constexpr const char* kKwinSocketName = "broadside-kwin";
constexpr std::chrono::seconds kKwinStartTimeout{30};
constexpr std::chrono::milliseconds kKwinPollPeriod{20};

// Waits until `path` exists while `process` runs; throws with the log otherwise.
void WaitForFile(const std::filesystem::path& path, ChildProcess& process, const std::string& log) {
  // Each call has its own 30 seconds, so the two waits can take 60 in all.
  const auto deadline = std::chrono::steady_clock::now() + kKwinStartTimeout;
  while (!std::filesystem::exists(path)) {
    // The zero timeout only asks whether the process has ended, so an early death is reported
    // without waiting out the deadline.
    if (process.WaitForExit(std::chrono::milliseconds{0}) || std::chrono::steady_clock::now() >= deadline) {
      throw std::runtime_error("no " + path.string() + ":\n" + ReadTextFile(log));
    }
    std::this_thread::sleep_for(kKwinPollPeriod);
  }
}

}  // namespace

KwinSession::KwinSession(const XvfbSession& server, double scale) {
  // The XDG rules want the runtime folder open to its owner alone.
  chmod(runtime_.Path().c_str(), 0700);
  const std::string directory = server.Directory();
  // The installed binary carries a file capability (cap_sys_resource) that a machine whose bounding
  // set lacks it refuses to run; a copy carries none.
  const std::string binary = directory + "/kwin_wayland";
  std::filesystem::copy_file("/usr/bin/kwin_wayland", binary, std::filesystem::copy_options::overwrite_existing);
  const std::string busSocket = runtime_.Path().string() + "/bus";
  // With --nofork the daemon stays the process started here, so WaitForFile watches the right one
  // and bus_ can stop it.
  bus_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + busSocket},
      std::vector<std::string>{}, directory + "/dbus.log");
  WaitForFile(busSocket, *bus_, directory + "/dbus.log");
  const ScreenSize& screen = server.Screen();
  // Rounds to whole pixels: 800 at scale 1.5 gives 533.
  const auto logical = [scale](int physical) { return std::to_string(std::lround(physical / scale)); };
  char scaleText[16];
  // %g keeps the text short, "1.5" or "2", and its six digits fit the buffer even with an
  // exponent.
  std::snprintf(scaleText, sizeof scaleText, "%g", scale);
  const std::string log = directory + "/kwin.log";
  kwin_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{binary, "--x11-display", server.Display(), "--width", logical(screen.width), "--height",
                               logical(screen.height), "--scale", scaleText, "--socket", kKwinSocketName},
      std::vector<std::string>{"DISPLAY=" + server.Display(), "XDG_RUNTIME_DIR=" + runtime_.Path().string(),
                               "WAYLAND_DISPLAY=", "HOME=" + directory,
                               "DBUS_SESSION_BUS_ADDRESS=unix:path=" + busSocket,
                               // QPainter at once: without a GPU OpenGL fails anyway.
                               "KWIN_COMPOSE=Q"},
      log);
  // If this throws, the members already built are destroyed in reverse order: kwin, the bus, then
  // the folder.
  WaitForFile(runtime_.Path() / kKwinSocketName, *kwin_, log);
}

std::vector<std::string> KwinSession::ClientEnvironment() const {
  return {std::string("WAYLAND_DISPLAY=") + kKwinSocketName, "XDG_RUNTIME_DIR=" + runtime_.Path().string()};
}
