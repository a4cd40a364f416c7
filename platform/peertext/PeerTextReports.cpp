/*
 * Turns bad peer fields into escaped log lines and at most one pending error box. Tick renews the
 * allowance of lines and supplies the time that the box pause is measured by, so it has to be
 * called regularly. TakeBox and BoxClosed bracket the time a box is open.
 */
#include "platform/peertext/PeerTextReports.h"

#include "platform/peertext/StrToInt.h"

namespace {
constexpr char kHex[] = "0123456789ABCDEF";
}  // namespace

void PeerTextReports::Report(std::string_view field) {
  ++failures_;
  // Read before due_ is set, since a waiting box makes BoxWanted false.
  const bool boxed = BoxWanted();
  std::string message = NotAValidIntegerText(Shown(field));
  Log(message, boxed);
  if (boxed) due_ = std::move(message);
}

void PeerTextReports::LogDropped(std::string_view what) {
  Log("Dropped from the peer: '" + Shown(what) + "' came out of its turn", false);
}

void PeerTextReports::Tick(Clock::time_point now) {
  now_ = now;
  if (now < secondEnds_) return;
  if (leftOut_ > 0) {
    const std::string summary =
        std::string("(").append(std::to_string(leftOut_)).append(" more lines about the peer's text left out)\n");
    log_.write(summary.data(), static_cast<std::streamsize>(summary.size()));
    leftOutBefore_ += leftOut_;
    leftOut_ = 0;
  }
  linesLeft_ = kLinesPerSecond;
  secondEnds_ = now + std::chrono::seconds(1);
}

std::optional<std::string> PeerTextReports::TakeBox() {
  if (!due_ || open_) return std::nullopt;
  open_ = true;
  std::optional<std::string> text = std::move(due_);
  // A moved-from optional still counts as filled; left so, it would keep BoxWanted false.
  due_.reset();
  return text;
}

void PeerTextReports::BoxClosed() {
  open_ = false;
  pausedUntil_ = now_ + kBoxPause;
}

std::string PeerTextReports::Shown(std::string_view field) {
  const std::string_view kept = field.substr(0, kShownBytes);
  std::string shown;
  shown.reserve(kept.size() + 3);
  for (const char c : kept) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      // A line feed becomes \x0A, so a peer's field cannot split a log line.
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    }
  }
  if (field.size() > kShownBytes) shown += "...";
  return shown;
}

void PeerTextReports::Log(const std::string& line, bool always) {
  // A line that comes with a box is written even at zero and is not counted, so linesLeft_ never
  // goes negative.
  if (!always) --linesLeft_;
  // One write per line: the log is unbuffered.
  const std::string withEnd = line + '\n';
  log_.write(withEnd.data(), static_cast<std::streamsize>(withEnd.size()));
}
