/*
 * Turns the bytes of a picture or sound into plain structures that tests can index, and reports a
 * malformed file as a failure of the running test rather than by throwing. Both readers take their
 * header fields through the same little-endian helpers, which do not check that the span is long
 * enough. After a failure the result may be empty or partly filled, so callers should check sizes
 * before they index into it.
 */
#pragma once
// Reads back the BMP and WAVE files the generator writes, checking their headers on the way.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace assetfiles {

// Channels are int rather than bytes, so differences between two pixels can go negative without
// wrapping.
struct Pixel {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Pixel&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, Pixel p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // rows top to bottom
  // Does not check its range: x must be below width and y below height. In a picture 301 wide, (2,
  // 1) is entry 303.
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

struct Wave {
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  int frames = 0;
  // Channels alternate within a frame: left, right, left, right for stereo.
  std::vector<std::int16_t> samples;
};

// Low byte first: the bytes 0x36, 0x03 give 0x0336, which is 822.
inline std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}

inline std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}

// The colour a 16-bit display shows, as 5-6-5 bits.
inline int As565(Pixel p) { return ((p.r >> 3) << 11) | ((p.g >> 2) << 5) | (p.b >> 3); }

// The weights add up to 1000, so the result stays within 0 to 255 and white gives exactly 255. The
// division drops the fraction.
inline int Luminance(Pixel p) { return (p.r * 299 + p.g * 587 + p.b * 114) / 1000; }

// Fails the calling test (and returns an empty bitmap) unless the bytes are an uncompressed
// 24-bit bottom-up BMP whose sizes all agree.
inline Bitmap ReadBmp(std::span<const std::uint8_t> bytes) {
  Bitmap bitmap;
  EXPECT_GE(bytes.size(), 54u);
  // Expectations do not stop the function, so this return is what keeps the header reads below
  // inside the span.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
    ADD_FAILURE() << "not a BMP";
    return bitmap;
  }
  const auto width = static_cast<int>(U32(bytes, 18));
  const auto height = static_cast<int>(U32(bytes, 22));
  const std::uint32_t offset = U32(bytes, 10);
  // Stored rows are padded to a multiple of four bytes: 301 pixels take 903 bytes and occupy 904.
  const auto rowSize = static_cast<std::size_t>((width * 3 + 3) / 4 * 4);
  EXPECT_EQ(U32(bytes, 2), bytes.size());
  EXPECT_EQ(U32(bytes, 14), 40u);
  EXPECT_EQ(U16(bytes, 26), 1u);   // planes
  EXPECT_EQ(U16(bytes, 28), 24u);  // bits per pixel
  EXPECT_EQ(U32(bytes, 30), 0u);   // BI_RGB
  EXPECT_EQ(U32(bytes, 46), 0u);   // no palette
  EXPECT_EQ(offset, 54u);
  EXPECT_EQ(bytes.size(), offset + rowSize * static_cast<std::size_t>(height));
  // HasFailure covers the whole running test, so once something has failed, later calls in that
  // test return an empty bitmap too.
  if (::testing::Test::HasFailure() || width <= 0 || height <= 0 ||
      bytes.size() < offset + rowSize * static_cast<std::size_t>(height)) {
    return bitmap;
  }
  bitmap.width = width;
  bitmap.height = height;
  for (int y = 0; y < height; ++y) {
    // The file stores the bottom row first, so y = 0 reads the last stored row.
    const std::size_t row = offset + rowSize * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x) * 3;
      // The file keeps blue, green, red.
      bitmap.pixels.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
    }
  }
  return bitmap;
}

// Walks the RIFF chunks for "fmt " and "data"; fails the calling test unless it is 16-bit PCM.
inline Wave ReadWav(std::span<const std::uint8_t> bytes) {
  Wave wave;
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
    ADD_FAILURE() << "not a RIFF WAVE";
    return wave;
  }
  // The RIFF size leaves out its own field and the tag before it, 8 bytes together.
  EXPECT_EQ(U32(bytes, 4) + 8, bytes.size());
  std::size_t at = 12;
  bool haveFormat = false;
  while (at + 8 <= bytes.size()) {
    const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
    const std::size_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) {
      ADD_FAILURE() << "chunk " << id << " runs past the end";
      return wave;
    }
    if (id == "fmt ") {
      EXPECT_EQ(U16(bytes, body), 1u);  // PCM
      wave.channels = static_cast<int>(U16(bytes, body + 2));
      wave.sampleRate = static_cast<int>(U32(bytes, body + 4));
      wave.bits = static_cast<int>(U16(bytes, body + 14));
      // Bytes per second: 44100 Hz, mono, 16 bits gives 88200.
      EXPECT_EQ(U32(bytes, body + 8), static_cast<std::uint32_t>(wave.sampleRate * wave.channels * wave.bits / 8));
      EXPECT_EQ(U16(bytes, body + 12), static_cast<std::uint32_t>(wave.channels * wave.bits / 8));
      haveFormat = true;
    } else if (id == "data" && haveFormat && wave.bits == 16 && wave.channels > 0) {
      // Samples are decoded only after the format is known; a data chunk ahead of it is skipped.
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        wave.samples.push_back(static_cast<std::int16_t>(U16(bytes, body + i)));
      }
      // For stereo, 3704 bytes are 1852 samples and 926 frames.
      wave.frames = static_cast<int>(size / 2) / wave.channels;
      EXPECT_EQ(size % static_cast<std::size_t>(2 * wave.channels), 0u);
    }
    // Chunks start on even offsets, so an odd size is followed by a padding byte. Chunks of other
    // kinds are stepped over the same way.
    at = body + size + (size % 2);
  }
  EXPECT_TRUE(haveFormat);
  return wave;
}

}  // namespace assetfiles
