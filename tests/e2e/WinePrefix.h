#pragma once
// A Wine prefix of a test's own in the build folder, for the Windows copy: a copy of the Windows
// build's prefix (hard links, but for the files Wine writes), whose server starts with the first
// program in it, in the test's own network namespace, and is stopped when the prefix goes.

#include <filesystem>
#include <string>

class WinePrefix {
 public:
  // `name` names its folder under the build folder's wine-prefixes/.
  explicit WinePrefix(const std::string& name);
  // Stops its server (wineserver -k, for this prefix alone) and removes it.
  ~WinePrefix();
  WinePrefix(const WinePrefix&) = delete;
  WinePrefix& operator=(const WinePrefix&) = delete;

  // "WINEPREFIX=...", for the environment of the programs run in it.
  std::string Variable() const { return "WINEPREFIX=" + path_.string(); }

 private:
  std::filesystem::path path_;
};
