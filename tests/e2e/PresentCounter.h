#pragma once
// The frames a game has presented, counted by the present counter loaded into it
// (tests/tools/PresentCounter.cpp): one 64-bit count in a file.

#include <cstdint>
#include <string>
#include <vector>

// What the game's environment needs for the counter to count into `path`.
std::vector<std::string> PresentCounterEnvironment(const std::string& path);

// The count in the file, 0 while the file is not there yet.
std::uint64_t PresentsCounted(const std::string& path);
