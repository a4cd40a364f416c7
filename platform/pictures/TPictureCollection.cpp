/*
 * Keeps pictures in a hash map under their own names, decoding them on the way in.
 */
#include "platform/pictures/TPictureCollection.h"

#include "platform/PlatformError.h"

void TPictureCollection::Add(std::string name, std::span<const std::uint8_t> bmp, bool transparent,
                             RgbColour transparentColour, bool systemMemory) {
  Add(TPictureCollectionItem(std::move(name), bmp, transparent, transparentColour, systemMemory));
}

void TPictureCollection::Add(TPictureCollectionItem item) {
  std::string name = item.Name();
  // A name added again replaces the earlier entry.
  items_.erase(name);
  // The name is a copy, so moving the item cannot empty the key.
  items_.emplace(std::move(name), std::move(item));
}

// The reference outlasts adding other names, but not adding the same one again.
const TPictureCollectionItem& TPictureCollection::Find(const std::string& name) const {
  const auto found = items_.find(name);
  if (found == items_.end()) throw PlatformError("Image '" + name + "' not found");
  return found->second;
}
