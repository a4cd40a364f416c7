#pragma once
// Makes the link of one TCP port go silent, as a lost Wi-Fi, a closed laptop lid or a dropped NAT
// entry does: nftables drops every packet to or from the port, so neither end hears a close or a
// reset. The rules go into the network namespace the test runs in, which must be its own
// (tests/e2e/own-network.sh says so with BROADSIDE_OWN_NETWORK).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Root in a network namespace of its own, where nftables rules touch nothing else on the machine.
inline bool MayRuleTheNetwork() { return geteuid() == 0 && std::getenv("BROADSIDE_OWN_NETWORK") != nullptr; }

// From now on drops every TCP packet to or from port; false (and nft's complaint on stderr) when
// the rules could not be set.
inline bool SilenceTcpPort(int port) {
  FILE* nft = popen("nft -f -", "w");
  if (nft == nullptr) return false;
  const std::string p = std::to_string(port);
  std::string rules = "table inet silence {\n  chain out {\n    type filter hook output priority 0;\n";
  rules += "    tcp dport " + p + " drop\n    tcp sport " + p + " drop\n  }\n}\n";
  std::fputs(rules.c_str(), nft);
  return pclose(nft) == 0;
}
