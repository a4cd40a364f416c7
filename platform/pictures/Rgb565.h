#pragma once
// 24-bit colour packed into RGB565 by truncation, as SDL_MapRGB and SDL's blitters do.

#include <cstdint>

constexpr std::uint16_t PackRgb565(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
