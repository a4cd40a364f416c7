/*
 * Turns the bytes of an XWD screen dump into a row-by-row array of RGB565 values. Load reads the
 * whole file into memory and hands it to Parse, which decodes the header, refuses layouts it
 * cannot convert, checks that the pixels fit in the buffer, and only then reads them. FromPixels
 * skips the decoding and wraps values that are already RGB565. Failures are thrown as
 * std::runtime_error, so no partly filled image is returned.
 */
#include "tests/e2e/XwdImage.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// The header's 25 big-endian 32-bit fields, in file order.
enum Field {
  kHeaderSize,
  kFileVersion,
  kPixmapFormat,
  kPixmapDepth,
  kPixmapWidth,
  kPixmapHeight,
  kXOffset,
  kByteOrder,
  kBitmapUnit,
  kBitmapBitOrder,
  kBitmapPad,
  kBitsPerPixel,
  kBytesPerLine,
  kVisualClass,
  kRedMask,
  kGreenMask,
  kBlueMask,
  kBitsPerRgb,
  kColormapEntries,
  kNColors,
  kWindowWidth,
  kWindowHeight,
  kWindowX,
  kWindowY,
  kWindowBorderWidth,
  // Not a field: its value, 25, sizes the header array, so it stays last.
  kFieldCount
};

constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kXwdVersion = 7;
constexpr std::uint32_t kTrueColor = 4;
// Xvfb records DirectColor once a client installs such a colormap; the pixels stay RGB565.
constexpr std::uint32_t kDirectColor = 5;
constexpr std::uint32_t kMsbFirst = 1;
constexpr std::size_t kColourEntrySize = 12;

}  // namespace

XwdImage XwdImage::Parse(const std::vector<unsigned char>& bytes) {
  std::array<std::uint32_t, kFieldCount> header{};
  // 25 fields of 4 bytes need 100 bytes; the loop below indexes them unchecked.
  if (bytes.size() < header.size() * 4) throw std::runtime_error("XWD file shorter than its header");
  for (std::size_t i = 0; i < header.size(); ++i) {
    // Built by shifts, so the result does not depend on this machine's byte order. kByteOrder
    // describes the pixels, not the header.
    header[i] = static_cast<std::uint32_t>(bytes[4 * i]) << 24 | bytes[4 * i + 1] << 16 | bytes[4 * i + 2] << 8 |
                bytes[4 * i + 3];
  }
  const bool rgb565 = header[kBitsPerPixel] == 16 && header[kRedMask] == 0xF800 && header[kGreenMask] == 0x07E0 &&
                      header[kBlueMask] == 0x001F;
  const bool rgb888 = header[kBitsPerPixel] == 32 && header[kRedMask] == 0xFF0000 && header[kGreenMask] == 0x00FF00 &&
                      header[kBlueMask] == 0x0000FF;
  // Also 32 bits per pixel, so only the masks tell it from the 24-bit layout.
  const bool rgb101010 = header[kBitsPerPixel] == 32 && header[kRedMask] == 0x3FF00000 &&
                         header[kGreenMask] == 0x000FFC00 && header[kBlueMask] == 0x000003FF;
  if (header[kFileVersion] != kXwdVersion || header[kPixmapFormat] != kZPixmap ||
      (header[kVisualClass] != kTrueColor && header[kVisualClass] != kDirectColor) ||
      (!rgb565 && !rgb888 && !rgb101010)) {
    throw std::runtime_error(
        "XWD file is not a 16-bit RGB565, 24-bit or 30-bit ZPixmap: version " + std::to_string(header[kFileVersion]) +
        ", format " + std::to_string(header[kPixmapFormat]) + ", visual class " + std::to_string(header[kVisualClass]) +
        ", " + std::to_string(header[kBitsPerPixel]) + " bits per pixel");
  }
  // The window name follows the fixed fields up to header_size, then the colour entries.
  const std::size_t pixelsAt = header[kHeaderSize] + header[kNColors] * kColourEntrySize;
  const std::size_t lineBytes = header[kBytesPerLine];
  const std::size_t pixelBytes = header[kBitsPerPixel] / 8;
  XwdImage image;
  image.width_ = static_cast<int>(header[kPixmapWidth]);
  image.height_ = static_cast<int>(header[kPixmapHeight]);
  // Both tests guard the unchecked reads below: a row must hold its width, and the buffer must
  // hold every row.
  if (lineBytes < pixelBytes * static_cast<std::size_t>(image.width_) ||
      bytes.size() < pixelsAt + lineBytes * image.height_) {
    throw std::runtime_error("XWD file shorter than its pixels");
  }
  const bool bigEndian = header[kByteOrder] == kMsbFirst;
  image.pixels_.reserve(static_cast<std::size_t>(image.width_) * image.height_);
  for (int y = 0; y < image.height_; ++y) {
    for (int x = 0; x < image.width_; ++x) {
      // Rows start lineBytes apart, which may include padding: 3 pixels of 2 bytes in an 8-byte
      // line put row 1 at 8, not 6.
      const std::size_t at = pixelsAt + lineBytes * y + pixelBytes * static_cast<std::size_t>(x);
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < pixelBytes; ++i) {
        // Bytes F8 00 give 0xF800 when big-endian, 0x00F8 otherwise.
        value |= static_cast<std::uint32_t>(bytes[at + i]) << 8 * (bigEndian ? pixelBytes - 1 - i : i);
      }
      // For example, 0xFF8040 becomes red 31, green 32, blue 8, packed as 0xFC08.
      if (rgb888) value = ((value >> 19) & 0x1F) << 11 | ((value >> 10) & 0x3F) << 5 | ((value >> 3) & 0x1F);
      // Ten-bit channels start at bits 20, 10 and 0, so their top bits start at 25, 14 and 5.
      if (rgb101010) value = ((value >> 25) & 0x1F) << 11 | ((value >> 14) & 0x3F) << 5 | ((value >> 5) & 0x1F);
      image.pixels_.push_back(static_cast<std::uint16_t>(value));
    }
  }
  return image;
}

// The caller must supply width * height values, since At indexes by width without a check.
XwdImage XwdImage::FromPixels(int width, int height, std::vector<std::uint16_t> pixels) {
  XwdImage image;
  image.width_ = width;
  image.height_ = height;
  image.pixels_ = std::move(pixels);
  return image;
}

XwdImage XwdImage::Load(const std::string& path) {
  // Xvfb draws into this file while it is read: one read of the whole file takes a millisecond or
  // two, where reading it byte by byte took long enough on a busy machine for every reading of an
  // animated cell to mix several frames.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw std::runtime_error("cannot read " + path);
  // The file was opened at its end, so the position is its size; the seek back must come before
  // the read.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(file.tellg()));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    throw std::runtime_error("cannot read " + path);
  }
  return Parse(bytes);
}
