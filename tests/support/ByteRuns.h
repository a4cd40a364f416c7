#pragma once
// Long runs of bytes, the same on every run, for feeding the game what no fair peer sends.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// `bytes` bytes of unit over and over, the last copy cut short.
inline std::string Repeat(std::string_view unit, std::size_t bytes) {
  std::string out;
  while (out.size() < bytes) out += unit;
  out.resize(bytes);
  return out;
}

// `bytes` bytes from a 32-bit xorshift started at seed (not 0), one byte of its state a step.
inline std::string RandomBytes(std::size_t bytes, std::uint32_t seed) {
  std::string out(bytes, '\0');
  for (char& c : out) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    c = static_cast<char>(seed >> 24);
  }
  return out;
}
