#pragma once
// One named picture: a 24-bit bitmap converted once to the surface's 16-bit format, drawn whole
// with its transparent colour matched on the 16-bit values, clipped at the surface's edges.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/pictures/Surface.h"

struct RgbColour {
  std::uint8_t r = 0, g = 0, b = 0;
};

class TPictureCollectionItem {
 public:
  // Decodes an uncompressed 24-bit BMP; throws PlatformError("Image 'NAME' is not a valid bitmap: ...").
  TPictureCollectionItem(std::string name, std::span<const std::uint8_t> bmp, bool transparent,
                         RgbColour transparentColour, bool systemMemory);
  ~TPictureCollectionItem();
  TPictureCollectionItem(TPictureCollectionItem&&) noexcept;

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Transparent() const { return transparent_; }
  RgbColour TransparentColor() const { return transparentColour_; }
  bool SystemMemory() const { return systemMemory_; }
  // Draws pattern 0 (the whole picture) with its top-left corner at (x, y).
  void Draw(TDirectDrawSurface& dest, int x, int y, int pattern) const;

 private:
  struct Impl;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  bool transparent_ = false;
  RgbColour transparentColour_;
  bool systemMemory_ = false;
  std::unique_ptr<Impl> impl_;
};
