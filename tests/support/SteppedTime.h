#pragma once
// Instants of the loop's clock that a test steps by hand: At(ms) is ms milliseconds after a fixed
// start, far enough from the clock's zero that no interval reaches below it.

#include <chrono>

#include "platform/loop/LoopClient.h"

namespace stepped_time {

inline constexpr LoopClock::time_point kStart = LoopClock::time_point{} + std::chrono::hours(1);

inline LoopClock::time_point At(int ms) { return kStart + std::chrono::milliseconds(ms); }

}  // namespace stepped_time
