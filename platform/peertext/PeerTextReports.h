#pragma once
// The standard error report for failures of the text a peer sends, made safe against a flood.
// Each failure goes to the log as one short line, at most kLinesPerSecond a second; the lines
// beyond are counted and summed up once their second is over. The first failure also asks for the
// error box, which the application loop opens from its own level, never inside a socket's handler;
// while that box waits or is open no other is asked for, and once the player has closed it the next
// waits kBoxPause, so a peer that keeps sending cannot hold the player in boxes.

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

class PeerTextReports {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kLinesPerSecond = 10;
  // Of a field from the peer, at most this many bytes are shown, then "...".
  static constexpr std::size_t kShownBytes = 32;
  static constexpr Clock::duration kBoxPause = std::chrono::seconds(5);

  explicit PeerTextReports(std::ostream& log) : log_(log) {}

  // Reports a field that is not a whole number with the conversion error.
  void NotAnInteger(std::string_view field) {
    // In a flood nearly every failure is only counted: that much is kept inline.
    if (linesLeft_ == 0 && !BoxWanted()) {
      ++failures_;
      ++leftOut_;
      return;
    }
    Report(field);
  }
  // Logs something of the peer's that the game dropped, without a box.
  void Dropped(std::string_view what) {
    if (linesLeft_ == 0) {
      ++leftOut_;
      return;
    }
    LogDropped(what);
  }

  // Called by the loop every pass: starts the next second of the log and ends a box pause.
  void Tick(Clock::time_point now);
  // The text of the box to open now, if one is due; the box then counts as open until BoxClosed.
  std::optional<std::string> TakeBox();
  void BoxClosed();

  std::uint64_t Failures() const { return failures_; }
  std::uint64_t LinesLeftOut() const { return leftOut_ + leftOutBefore_; }

  // A field as it is shown: printable ASCII as it is, other bytes as \xNN, cut after kShownBytes.
  static std::string Shown(std::string_view field);

 private:
  // Whether a failure now would ask for the box: none waits or is open, and no pause holds it back.
  bool BoxWanted() const { return !due_ && !open_ && now_ >= pausedUntil_; }
  void Report(std::string_view field);
  void LogDropped(std::string_view what);
  void Log(const std::string& line, bool always);

  std::ostream& log_;
  Clock::time_point now_{};
  Clock::time_point secondEnds_{};
  Clock::time_point pausedUntil_{};
  int linesLeft_ = kLinesPerSecond;
  std::uint64_t leftOut_ = 0;        // in the current second
  std::uint64_t leftOutBefore_ = 0;  // in the seconds before, already summed up
  std::uint64_t failures_ = 0;
  std::optional<std::string> due_;
  bool open_ = false;
};
