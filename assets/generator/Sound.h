#pragma once
// A finished sound: 16-bit PCM samples, channels interleaved.

#include <cstdint>
#include <vector>

namespace assetgen {

struct Sound {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;
  int Frames() const { return static_cast<int>(samples.size()) / channels; }
};

}  // namespace assetgen
