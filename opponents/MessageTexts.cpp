/*
 * Turns whole numbers into plain decimal text, so ShotText(345, 120) gives "345/120".
 */
#include "opponents/MessageTexts.h"

std::string SeedText(int seed) { return std::to_string(seed); }

std::string ShotText(int x, int y) { return std::to_string(x) + "/" + std::to_string(y); }
