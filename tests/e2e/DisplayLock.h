#pragma once
// A display number held for one test's X server the way X servers hold theirs: a lock file
// /tmp/.X<N>-lock naming a live process. Xvfb started with -displayfd takes no lock and, inside a
// network namespace, sees none of the machine's other servers, so a number claimed here is the
// only thing that keeps two servers anywhere on the machine off one socket file.

#include <string>

class DisplayLock {
 public:
  // Claims a free number in 1000 to 8999, above the low numbers that servers picking their own
  // start from; throws when none is found.
  DisplayLock();
  // Gives the number up again.
  ~DisplayLock();
  DisplayLock(const DisplayLock&) = delete;
  DisplayLock& operator=(const DisplayLock&) = delete;

  int Number() const { return number_; }
  // ":N", for DISPLAY and for the server's command line.
  std::string Display() const { return std::string(":").append(std::to_string(number_)); }

 private:
  int number_ = -1;
  std::string path_;
};
