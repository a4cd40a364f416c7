#pragma once
// The texts of the four messages this copy sends its peer, built here alone; MessageSplitter reads
// them back. Each goes on the wire as its bytes alone, with no length and no terminator.

#include <string>
#include <string_view>

inline constexpr std::string_view kLeaveText = "disconnect";
inline constexpr std::string_view kTurnText = "*strelai";

// The seed of a battle, in decimal.
std::string SeedText(int seed);
// A shot at (x, y), in the sender's screen pixels: x, "/", y in decimal.
std::string ShotText(int x, int y);
