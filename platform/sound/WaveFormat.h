#pragma once
// Reads the layout of an uncompressed PCM WAVE file from its header, with every length checked.

#include <cstdint>
#include <optional>
#include <span>

struct WaveFormat {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int frames = 0;
};

// Nothing when the bytes are not a complete uncompressed PCM WAVE.
std::optional<WaveFormat> ParseWaveFormat(std::span<const std::uint8_t> wav);
