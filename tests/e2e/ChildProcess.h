#pragma once
// A program the tests start with fork/exec and stop again by its pid, never by its name.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
 public:
  // Starts argv[0], looked up in PATH, with `environment` entries ("NAME=value") replacing or
  // adding to this process's variables. Its stdout and stderr go to `outputPath` (appended).
  // `inheritedFd`, when not -1, stays open in the child under the same number.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
               const std::string& outputPath, int inheritedFd = -1);
  // Stops the process if it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // Waits up to `timeout` for the process to end; its wait status, or nullopt while it runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  // SIGTERM, a few seconds' grace, then SIGKILL; always reaps the process.
  void Stop();

 private:
  std::optional<int> Reap(bool block);

  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Runs a program to its end within `timeout` and returns its exit code; throws when it had to be
// stopped or died of a signal.
int RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             const std::string& outputPath, std::chrono::milliseconds timeout);

// "exited with status 0", "killed by signal 9": a wait status in words, for failure messages.
std::string DescribeWaitStatus(int status);

// Seconds of CPU, user and system, that a running process has used so far.
double CpuSeconds(pid_t pid);

// How long a process's main thread has run so far, and how long it has waited for a core while
// ready to run.
struct Scheduling {
  double runningSeconds = 0;
  double waitingSeconds = 0;
};
Scheduling MainThreadScheduling(pid_t pid);
