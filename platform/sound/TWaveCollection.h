#pragma once
// The named sounds of a wave list, looked up by name at every play.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/sound/TDXSound.h"
#include "platform/sound/TWaveCollectionItem.h"

class TWaveCollection {
 public:
  // Plays go to `sound`; `onPlay`, when set, hears the name of every sound played.
  TWaveCollection(const TDXSound& sound, const std::function<void(const std::string& name)>& onPlay)
      : sound_(sound), onPlay_(onPlay) {}
  // Parses an uncompressed PCM WAVE; throws PlatformError if it cannot. A name added again
  // replaces the earlier entry.
  void Add(std::string name, std::span<const std::uint8_t> wav);
  // Adds a sound parsed already, under its own name.
  void Add(TWaveCollectionItem item);
  // Throws PlatformError("Wave 'NAME' not found").
  const TWaveCollectionItem& Find(const std::string& name) const;
  // Starts the named sound from its beginning without waiting for it.
  void Play(const std::string& name) const;
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  const TDXSound& sound_;
  const std::function<void(const std::string& name)>& onPlay_;
  std::unordered_map<std::string, TWaveCollectionItem> items_;
};
