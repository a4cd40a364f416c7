#pragma once
// Small BMP and WAVE files built in memory for the platform tests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pictures/TPictureCollectionItem.h"

namespace test_media {

inline void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// How a test BMP stores its pixels: bits per pixel (24, or 32 with a byte of padding) and row order.
struct BmpLayout {
  int bits = 24;
  bool topDown = false;
};

// An uncompressed BMP whose pixel (x, y) is colourAt(x, y), y counted from the top.
inline std::vector<std::uint8_t> Bmp(int w, int h, const std::function<RgbColour(int x, int y)>& colourAt,
                                     BmpLayout layout = {}) {
  const int pixelBytes = layout.bits / 8;
  const int rowBytes = (w * pixelBytes + 3) / 4 * 4;
  const auto imageBytes = static_cast<std::uint32_t>(rowBytes * h);
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + imageBytes);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(w));
  Put32(out, static_cast<std::uint32_t>(layout.topDown ? -h : h));
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(layout.bits));
  Put32(out, 0);
  Put32(out, imageBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int row = 0; row < h; ++row) {
    const int y = layout.topDown ? row : h - 1 - row;
    for (int x = 0; x < w; ++x) {
      const RgbColour c = colourAt(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
      if (pixelBytes == 4) out.push_back(0);
    }
    out.resize(out.size() + static_cast<std::size_t>(rowBytes - w * pixelBytes), 0);
  }
  return out;
}

inline std::vector<std::uint8_t> SolidBmp(int w, int h, RgbColour c) {
  return Bmp(w, h, [c](int, int) { return c; });
}

// A PCM WAVE of silence with an extra chunk before the data, as recorders often write.
inline std::vector<std::uint8_t> Wav(int channels, int rate, int bits, int frames) {
  const auto block = static_cast<std::uint32_t>(channels * bits / 8);
  const std::uint32_t dataBytes = block * static_cast<std::uint32_t>(frames);
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  Put32(out, 4 + 24 + 14 + 8 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(channels));
  Put32(out, static_cast<std::uint32_t>(rate));
  Put32(out, static_cast<std::uint32_t>(rate) * block);
  Put16(out, block);
  Put16(out, static_cast<unsigned>(bits));
  PutTag(out, "LIST");
  Put32(out, 5);  // odd: followed by one pad byte
  PutTag(out, "INFO");
  out.push_back('x');
  out.push_back(0);
  PutTag(out, "data");
  Put32(out, dataBytes);
  out.resize(out.size() + dataBytes, 0);
  return out;
}

}  // namespace test_media
