/*
 * Starts programs with fork and exec and follows each one by pid until its wait status has been
 * collected. Reap is the one place that calls waitpid, and it keeps the result in status_.
 * WaitForExit polls it, and Stop, which the destructor also calls, sends no signal once status_ is
 * set. RunToEnd builds on this for programs expected to finish by themselves, while the last two
 * functions read processor times from /proc.
 */
#include "tests/e2e/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

constexpr std::chrono::milliseconds kPollPeriod{10};
constexpr std::chrono::seconds kTermGrace{5};

// "HOME=/root" gives "HOME"; an entry without '=' is returned whole, because substr accepts npos
// as its length.
std::string VariableName(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// This process's environment with `overrides` put in place of variables of the same name.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string name = VariableName(*entry);
    bool overridden = false;
    for (const std::string& item : overrides) overridden = overridden || VariableName(item) == name;
    if (!overridden) merged.emplace_back(*entry);
  }
  // Only inherited variables are dropped above; a name repeated within the overrides is passed on
  // each time.
  merged.insert(merged.end(), overrides.begin(), overrides.end());
  return merged;
}

// The pointers borrow the strings' own buffers, so the strings must outlive them and stay
// unmodified. The closing null ends the list, as exec requires.
std::vector<char*> PointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& item : strings) pointers.push_back(item.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           const std::string& outputPath, int inheritedFd) {
  if (argv.empty()) throw std::invalid_argument("ChildProcess needs a program");
  // Everything the child needs is built before fork: it may only call async-signal-safe functions.
  std::vector<std::string> args = argv;
  std::vector<std::string> env = MergedEnvironment(environment);
  std::vector<char*> argPointers = PointersTo(args);
  std::vector<char*> envPointers = PointersTo(env);
  // O_CLOEXEC closes this descriptor at exec, while the copies dup2 makes on stdout and stderr do
  // not carry the flag and stay open.
  const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (output < 0) throw std::runtime_error("cannot open " + outputPath + ": " + std::strerror(errno));
  const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);

  // Taken before fork so the child has a value to compare getppid() with.
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    dup2(devNull, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // Clears close-on-exec in the child alone; the parent's descriptor keeps its flag, so programs
    // it starts later do not inherit it by this.
    if (inheritedFd >= 0) fcntl(inheritedFd, F_SETFD, 0);
    // A test killed on its timeout must not leave its server or game behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal covers only a parent that dies after the prctl call. If it died earlier,
    // the child already has another parent and leaves here.
    if (getppid() != parent) _exit(127);
    execvpe(argPointers[0], argPointers.data(), envPointers.data());
    // Reached only when exec fails. The parent sees this as an ordinary exit with status 127, not
    // as an exception from the constructor.
    _exit(127);
  }
  // Saved first, since the close calls may overwrite errno.
  const int forkError = errno;
  close(output);
  if (devNull >= 0) close(devNull);
  if (pid_ < 0) throw std::runtime_error(std::string("fork failed: ") + std::strerror(forkError));
}

ChildProcess::~ChildProcess() { Stop(); }

// Without blocking, waitpid returns 0 for a running child and status_ stays empty. Once set, the
// status is returned without another waitpid, which would fail for a collected child.
std::optional<int> ChildProcess::Reap(bool block) {
  if (status_) return status_;
  int status = 0;
  pid_t result;
  do {
    result = waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (result < 0 && errno == EINTR);
  if (result == pid_) status_ = status;
  return status_;
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Reap comes before the clock, so a timeout of zero still polls once.
  while (!Reap(false) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollPeriod);
  }
  return status_;
}

void ChildProcess::Stop() {
  // A collected pid may already belong to another process, so it must not be signalled.
  if (pid_ <= 0 || status_) return;
  kill(pid_, SIGTERM);
  if (WaitForExit(kTermGrace)) return;
  kill(pid_, SIGKILL);
  // SIGKILL cannot be caught or ignored, so this wait has no timeout.
  Reap(true);
}

int RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             const std::string& outputPath, std::chrono::milliseconds timeout) {
  ChildProcess child(argv, environment, outputPath);
  const std::optional<int> status = child.WaitForExit(timeout);
  if (!status) {
    child.Stop();
    throw std::runtime_error(argv[0] + " did not finish within " + std::to_string(timeout.count()) + " ms");
  }
  if (!WIFEXITED(*status)) throw std::runtime_error(argv[0] + " " + DescribeWaitStatus(*status));
  return WEXITSTATUS(*status);
}

std::string DescribeWaitStatus(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "ended with wait status " + std::to_string(status);
}

double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  // The command name in field 2 has no spaces here; utime and stime are fields 14 and 15.
  long ticks = 0;
  // If the process is gone, the file does not open and the result is 0.
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i >= 14) ticks += std::stol(field);
  }
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Scheduling MainThreadScheduling(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
  // Nanoseconds on a core, nanoseconds waiting on a run queue, time slices.
  double running = 0;
  double waiting = 0;
  stat >> running >> waiting;
  return {running / 1e9, waiting / 1e9};
}
