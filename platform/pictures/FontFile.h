#pragma once
// Where the file of the game's one face lies on this system.

#include <string>

std::string FontFile();
