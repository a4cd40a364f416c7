#pragma once
// A 24-bit picture from the generated artwork, read from its BMP file.

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// The colour as the 16-bit screen holds it: 5 bits red, 6 green, 5 blue.
constexpr std::uint16_t ToRgb565(Rgb colour) {
  return static_cast<std::uint16_t>(((colour.r >> 3) << 11) | ((colour.g >> 2) << 5) | (colour.b >> 3));
}

class BmpImage {
 public:
  // Reads an uncompressed 24-bit BMP; throws std::runtime_error on anything else.
  static BmpImage Load(const std::string& path);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // (x, y) from the top-left corner, whichever way the file stores its rows.
  Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};
