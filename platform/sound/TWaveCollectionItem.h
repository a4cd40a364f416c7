#pragma once
// One named sound: an uncompressed PCM WAVE, checked when it is added and converted to the
// device's format on its first play.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class TDXSound;

class TWaveCollectionItem {
 public:
  // Throws PlatformError("Wave 'NAME' is not an uncompressed PCM WAVE").
  TWaveCollectionItem(std::string name, std::span<const std::uint8_t> wav);
  ~TWaveCollectionItem();
  TWaveCollectionItem(TWaveCollectionItem&&) noexcept;

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int BitsPerSample() const { return bits_; }
  int Frames() const { return frames_; }

  // Starts the sound from its beginning on a free channel of the device, if the device is open;
  // a play never waits and never cuts off an earlier one still sounding.
  void PlayOn(const TDXSound& sound) const;

 private:
  struct Impl;
  std::string name_;
  int channels_ = 0;
  int sampleRate_ = 0;
  int bits_ = 0;
  int frames_ = 0;
  std::unique_ptr<Impl> impl_;
};
