#include "tests/e2e/WinePrefix.h"

#include <chrono>
#include <stdexcept>
#include <vector>

#include "tests/e2e/ChildProcess.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kWineServer = "/usr/lib/wine/wineserver";

}  // namespace

WinePrefix::WinePrefix(const std::string& name) : path_(fs::path(BROADSIDE_WINE_PREFIXES) / name) {
  fs::remove_all(path_);
  fs::create_directories(path_.parent_path());
  const fs::path log = path_.string() + ".log";
  // Without the Windows build's prefix, the first program makes a new one (wine-run.sh).
  if (!fs::exists(fs::path(BROADSIDE_WINE_TEMPLATE) / "system.reg")) return;
  if (RunToEnd({"cp", "-al", BROADSIDE_WINE_TEMPLATE, path_.string()}, {}, log.string(), 60s) != 0) {
    throw std::runtime_error("the Wine prefix could not be copied; see " + log.string());
  }
  // The registry and the settings files are written while Wine runs: those are copies of their own.
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || (file.extension() != ".reg" && file.extension() != ".ini")) continue;
    const fs::path copy = file.string() + ".own";
    fs::copy_file(file, copy);
    fs::rename(copy, file);
  }
}

WinePrefix::~WinePrefix() {
  try {
    RunToEnd({kWineServer, "-k"}, {Variable()}, path_.string() + ".log", 30s);
  } catch (const std::exception&) {
    // A server that will not stop is left to its own timeout; the prefix goes all the same.
  }
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}
