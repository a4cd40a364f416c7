#pragma once
// The named pictures of an image list, looked up by name at every draw.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/pictures/TPictureCollectionItem.h"

class TPictureCollection {
 public:
  // Decodes an uncompressed 24-bit BMP; throws PlatformError if it cannot. A name added again
  // replaces the earlier entry.
  void Add(std::string name, std::span<const std::uint8_t> bmp, bool transparent, RgbColour transparentColour,
           bool systemMemory);
  // Adds a picture decoded already, under its own name.
  void Add(TPictureCollectionItem item);
  // Throws PlatformError("Image 'NAME' not found").
  const TPictureCollectionItem& Find(const std::string& name) const;
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::unordered_map<std::string, TPictureCollectionItem> items_;
};
