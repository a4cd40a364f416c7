#pragma once
// The X server's screen as Xvfb keeps it in its -fbdir file: an XWD dump of a 16-bit RGB565, a
// 24-bit or a 30-bit screen, read as RGB565 values (wider colours keep their top 5, 6 and 5 bits,
// which is the 565 value the game drew whichever way it was widened).

#include <cstdint>
#include <string>
#include <vector>

class XwdImage {
 public:
  // Parses an XWD dump of a 16-bit RGB565, or a 24-bit or 30-bit (32 bits per pixel) TrueColor
  // screen; throws std::runtime_error on anything else, so a wrongly started server fails loudly
  // instead of comparing garbage.
  static XwdImage Parse(const std::vector<unsigned char>& bytes);
  // An image of these RGB565 pixels, row after row.
  static XwdImage FromPixels(int width, int height, std::vector<std::uint16_t> pixels);
  // Reads the file once. Xvfb updates it in place, so one reading may mix two frames.
  static XwdImage Load(const std::string& path);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint16_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint16_t> pixels_;
};
