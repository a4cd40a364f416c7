/*
 * Builds the environment that loads the present counter into a game and reads back the count it
 * leaves; both calls must be given the same path.
 */
#include "tests/e2e/PresentCounter.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

std::vector<std::string> PresentCounterEnvironment(const std::string& path) {
  std::vector<std::string> environment{std::string("LD_PRELOAD=") + BROADSIDE_PRESENT_COUNTER_LIBRARY,
                                       "BROADSIDE_PRESENT_COUNTER=" + path};
#ifdef BROADSIDE_SANITIZED
  // AddressSanitizer insists on being loaded first; the counter only wraps SDL's present calls.
  const char* options = std::getenv("ASAN_OPTIONS");
  // The caller's own options stay in front, so the setting appended here has the last word.
  environment.push_back(std::string("ASAN_OPTIONS=") + (options != nullptr ? options : "") +
                        ":verify_asan_link_order=0");
#endif
  return environment;
}

std::uint64_t PresentsCounted(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char bytes[sizeof(std::uint64_t)] = {};
  // A file shorter than eight bytes counts as 0 too.
  if (!file.read(bytes, sizeof bytes)) return 0;
  std::uint64_t count = 0;
  std::memcpy(&count, bytes, sizeof count);
  return count;
}
