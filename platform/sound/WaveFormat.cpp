/*
 * Finds the sample layout and length of a PCM WAVE held in memory by walking its chunks in order.
 * The "fmt " chunk sets the format and block size, which the "data" chunk needs to count frames,
 * so data met first is refused. Other chunks are stepped over, and input that fails a check yields
 * nothing.
 */
#include "platform/sound/WaveFormat.h"

#include <cstring>
#include <limits>

#include "platform/LittleEndian.h"

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

bool IsTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::optional<WaveFormat> ParseWaveFormat(std::span<const std::uint8_t> wav) {
  if (wav.size() < 12 || !IsTag(wav.data(), "RIFF") || !IsTag(wav.data() + 8, "WAVE")) return std::nullopt;
  std::optional<WaveFormat> format;
  int blockAlign = 0;
  std::size_t pos = 12;
  // pos never passes the end, because the advance is checked below, so this unsigned subtraction
  // cannot wrap.
  while (wav.size() - pos >= 8) {
    const std::uint8_t* header = wav.data() + pos;
    const std::uint32_t size = LittleEndian32(header + 4);
    const std::uint8_t* body = header + 8;
    const std::size_t room = wav.size() - pos - 8;
    if (size > room) return std::nullopt;
    if (IsTag(header, "fmt ")) {
      if (size < 16) return std::nullopt;
      std::uint16_t tag = LittleEndian16(body);
      // The extensible header names the real format in the first two bytes of its sub-format.
      if (tag == kFormatExtensible && size >= 40) tag = LittleEndian16(body + 24);
      const std::uint32_t rate = LittleEndian32(body + 4);
      const int channels = LittleEndian16(body + 2);
      const int bits = LittleEndian16(body + 14);
      blockAlign = LittleEndian16(body + 12);
      if (tag != kFormatPcm || channels == 0 || bits == 0 || bits % 8 != 0 || rate == 0 ||
          rate > static_cast<std::uint32_t>(std::numeric_limits<int>::max()) || blockAlign != channels * bits / 8) {
        return std::nullopt;
      }
      format = WaveFormat{channels, static_cast<int>(rate), bits, 0};
    } else if (IsTag(header, "data")) {
      if (!format) return std::nullopt;
      // The format checks leave blockAlign at least 1, so the division is defined. With blockAlign
      // 4, 10 bytes give 2 frames and the 2 spare bytes are dropped.
      format->frames = static_cast<int>(size / static_cast<std::uint32_t>(blockAlign));
      return format;
    }
    // Chunks are padded to an even length.
    const std::size_t advance = 8 + static_cast<std::size_t>(size) + (size & 1);
    if (advance > wav.size() - pos) return std::nullopt;
    pos += advance;
  }
  return std::nullopt;
}
