#pragma once
// The sound device and the named sounds played through it. Plays never wait and may overlap;
// with no sound device every play is silent and nothing is reported.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

class TDXSound {
 public:
  TDXSound();
  ~TDXSound();
  TDXSound(const TDXSound&) = delete;
  TDXSound& operator=(const TDXSound&) = delete;

  // Starts the device; false (and silence) when there is none.
  bool Initialize();
  bool Initialized() const;
  // Sounds playing at this moment (overlapping plays of one sound count each).
  int PlayingCount() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

class TWaveCollectionItem {
 public:
  TWaveCollectionItem(std::string name, std::span<const std::uint8_t> wav);
  ~TWaveCollectionItem();
  TWaveCollectionItem(TWaveCollectionItem&&) noexcept;

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int BitsPerSample() const { return bits_; }
  int Frames() const { return frames_; }

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::string name_;
  int channels_ = 0;
  int sampleRate_ = 0;
  int bits_ = 0;
  int frames_ = 0;
  std::unique_ptr<Impl> impl_;
};

class TDXWaveList;

class TWaveCollection {
 public:
  explicit TWaveCollection(TDXWaveList& owner) : owner_(owner) {}
  // Parses an uncompressed PCM WAVE; throws PlatformError if it cannot.
  void Add(std::string name, std::span<const std::uint8_t> wav);
  // Throws PlatformError("Wave 'NAME' not found").
  const TWaveCollectionItem& Find(const std::string& name) const;
  // Starts the named sound from its beginning without waiting for it.
  void Play(const std::string& name) const;
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  TDXWaveList& owner_;
  std::unordered_map<std::string, TWaveCollectionItem> items_;
};

class TDXWaveList {
 public:
  explicit TDXWaveList(TDXSound& sound) : DXSound(sound) {}
  TDXSound& DXSound;
  TWaveCollection Items{*this};
  // Called with the name of every sound played (tests listen here).
  std::function<void(const std::string& name)> OnPlay;
};
