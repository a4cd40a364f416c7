/*
 * Writes a 44-byte header followed by the samples, two bytes each, into one buffer.
 */
#include "assets/generator/WavWriter.h"

#include "assets/generator/ByteWriter.h"

namespace assetgen {

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
  const auto channels = static_cast<std::uint32_t>(sound.channels);
  const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
  const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize);
  PutText(out, "RIFF");
  // Counts everything after this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data chunk's header, then the samples.
  PutU32(out, 36 + dataSize);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, channels);
  PutU32(out, rate);
  PutU32(out, rate * channels * 2);
  PutU16(out, channels * 2);
  PutU16(out, 16);
  PutText(out, "data");
  PutU32(out, dataSize);
  for (const std::int16_t sample : sound.samples) {
    PutU16(out, static_cast<std::uint16_t>(sample));
  }
  return out;
}

}  // namespace assetgen
