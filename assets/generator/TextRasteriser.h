#pragma once
// Rasterises lines of text in the artwork's bold face into coverage masks (FreeType, build time only).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// Coverage of a line of text; (left, top) is the mask's top-left relative to the pen's start on
// the baseline, so top is negative for ink above the baseline.
struct TextMask {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<float> coverage;
  // 0 outside the mask.
  float At(int x, int y) const;
};

class TextRasteriser {
 public:
  // Throws std::runtime_error when the font cannot be opened.
  explicit TextRasteriser(const std::string& fontPath);
  ~TextRasteriser();
  TextRasteriser(const TextRasteriser&) = delete;
  TextRasteriser& operator=(const TextRasteriser&) = delete;

  TextMask Render(std::string_view text, int pixelSize);
  // Height of a capital letter above the baseline, in pixels.
  int CapHeight(int pixelSize);

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

// The face the artwork is lettered in, found when the build was configured.
std::string ArtworkFontPath();

}  // namespace assetgen
