/*
 * Keeps parsed sounds by name and plays them on the shared device.
 */
#include "platform/sound/TWaveCollection.h"

#include "platform/PlatformError.h"

void TWaveCollection::Add(std::string name, std::span<const std::uint8_t> wav) {
  Add(TWaveCollectionItem(std::move(name), wav));
}

void TWaveCollection::Add(TWaveCollectionItem item) {
  // Copied, because the item itself is moved into the map below.
  std::string name = item.Name();
  // A name added again replaces the earlier entry.
  items_.erase(name);
  items_.emplace(std::move(name), std::move(item));
}

const TWaveCollectionItem& TWaveCollection::Find(const std::string& name) const {
  const auto found = items_.find(name);
  if (found == items_.end()) throw PlatformError("Wave '" + name + "' not found");
  return found->second;
}

void TWaveCollection::Play(const std::string& name) const {
  // An unknown name throws before the listener runs; with the device closed the listener still
  // hears the name.
  Find(name).PlayOn(sound_);
  if (onPlay_) onPlay_(name);
}
