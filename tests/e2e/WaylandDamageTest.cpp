// The game as a native Wayland client of weston at 1920x1080: in a battle, the frames it commits
// damage what changed and no more, so that the compositor repaints only that. The client's own
// record of its requests (WAYLAND_DEBUG) tells what each commit carried.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Artwork.h"
#include "tests/e2e/GameOnDisplay.h"
#include "tests/e2e/GameScreens.h"
#include "tests/e2e/WaylandLeaks.h"

namespace {

using namespace std::chrono_literals;

// The area each commit of a buffer damaged, in buffer pixels, in the order committed, from lines
// such as "[123.456]  -> wl_surface@34.damage_buffer(443, 437, 44, 24)".
std::vector<std::int64_t> DamagePerFrame(const std::string& trace) {
  static const std::string kSurface = "-> wl_surface@";
  struct Pending {
    bool attached = false;
    std::int64_t area = 0;
  };
  std::map<std::string, Pending> surfaces;
  std::vector<std::int64_t> frames;
  std::istringstream lines(trace);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t at = line.find(kSurface);
    if (at == std::string::npos) continue;
    const std::size_t dot = line.find('.', at);
    const std::size_t open = line.find('(', at);
    if (dot == std::string::npos || open == std::string::npos || open < dot) continue;
    Pending& pending = surfaces[line.substr(at + kSurface.size(), dot - at - kSurface.size())];
    const std::string request = line.substr(dot + 1, open - dot - 1);
    if (request == "attach") {
      pending.attached = true;
    } else if (request == "commit") {
      if (pending.attached) frames.push_back(pending.area);
      pending = {};
    } else if (request == "damage" || request == "damage_buffer") {
      long long x = 0, y = 0, w = 0, h = 0;
      if (std::sscanf(line.c_str() + open, "(%lld, %lld, %lld, %lld)", &x, &y, &w, &h) == 4) pending.area += w * h;
    }
  }
  return frames;
}

TEST(WaylandDamageTest, BattleFramesDamageLessThanTheWholeWindow) {
  std::vector<std::string> environment = WaylandClientVariables();
  environment.push_back("WAYLAND_DEBUG=1");
  Artwork artwork(BROADSIDE_ASSETS_DIR);
  GameOnDisplay game(CurrentTestStem(),
                     GameOptions{ScreenSize{1920, 1080, 24}, false, {}, environment, Desktop::kWayland});
  ASSERT_TRUE(game.WaitForWindow());
  game.ClickAt(550, 270);
  ASSERT_TRUE(game.WaitForScreen("the battle screen after a click on KnN", ExpectedBattleStart(artwork), 10s));
  const std::size_t battleFrom = game.Output().size();
  // The battle changes with every other frame, and the pointer's picture moves over the board.
  const std::vector<Point> points{{600, 300}, {640, 340}, {680, 300}, {640, 260}};
  std::vector<std::int64_t> frames;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  for (std::size_t i = 0; frames.size() < 8 && std::chrono::steady_clock::now() < deadline; ++i) {
    game.MoveTo(points[i % points.size()].x, points[i % points.size()].y);
    std::this_thread::sleep_for(100ms);
    frames = DamagePerFrame(game.Output().substr(battleFrom));
  }
  ASSERT_GE(frames.size(), 8u) << "the game committed " << frames.size() << " frames in a battle in 20 s";
  constexpr std::int64_t kWholeWindow = std::int64_t{1920} * 1080;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_LT(frames[i], kWholeWindow) << "frame " << i << " of the battle damaged " << frames[i] << " pixels";
  }
}

}  // namespace
