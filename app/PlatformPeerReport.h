#pragma once
// The receiving side's report, made of the platform's conversion and its report for a peer's text.

#include "opponents/PeerReport.h"
#include "platform/peertext/PeerTextReports.h"
#include "platform/peertext/StrToInt.h"

class PlatformPeerReport final : public PeerReport {
 public:
  explicit PlatformPeerReport(PeerTextReports& reports) : reports_(reports) {}

  bool TryStrToInt(std::string_view field, int& value) override { return ::TryStrToInt(field, value); }
  void NotAnInteger(std::string_view field) override { reports_.NotAnInteger(field); }
  void Dropped(std::string_view message) override { reports_.Dropped(message); }

 private:
  PeerTextReports& reports_;
};
