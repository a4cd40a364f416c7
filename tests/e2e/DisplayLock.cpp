#include "tests/e2e/DisplayLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace {

constexpr int kFirstNumber = 1000;
constexpr int kNumbers = 8000;
constexpr int kAttempts = 200;

std::string LockPath(int number) { return "/tmp/.X" + std::to_string(number) + "-lock"; }
std::string SocketPath(int number) { return "/tmp/.X11-unix/X" + std::to_string(number); }

// Writes this process's pid as X servers write theirs (ten digits and a newline) into a file of
// its own, then links it into place, so that no server ever reads a half-written lock.
bool TryLock(int number) {
  char staged[] = "/tmp/.tX-broadside-XXXXXX";
  const int fd = mkstemp(staged);
  if (fd < 0) throw std::runtime_error(std::string("cannot write a display lock: ") + std::strerror(errno));
  std::string pid = std::to_string(getpid());
  pid.insert(0, 10 - std::min<std::size_t>(pid.size(), 10), ' ').push_back('\n');
  const auto size = static_cast<ssize_t>(pid.size());
  const bool written = fchmod(fd, 0444) == 0 && write(fd, pid.data(), pid.size()) == size;
  close(fd);
  const bool locked = written && link(staged, LockPath(number).c_str()) == 0;
  unlink(staged);
  return locked;
}

}  // namespace

DisplayLock::DisplayLock() {
  std::mt19937 numbers{std::random_device{}()};
  std::uniform_int_distribution<int> pick(kFirstNumber, kFirstNumber + kNumbers - 1);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int number = pick(numbers);
    // A socket without a lock belongs to a server that takes none: leave its number alone too.
    if (std::filesystem::exists(SocketPath(number)) || !TryLock(number)) continue;
    number_ = number;
    path_ = LockPath(number);
    return;
  }
  throw std::runtime_error("no free X display number in 1000 to 8999 after 200 tries");
}

DisplayLock::~DisplayLock() { unlink(path_.c_str()); }
