#include "platform/sound/TWaveCollectionItem.h"

#include <vector>

#include "platform/PlatformError.h"
#include "platform/SdlHandles.h"
#include "platform/sound/MixerLibrary.h"
#include "platform/sound/TDXSound.h"
#include "platform/sound/WaveFormat.h"

struct TWaveCollectionItem::Impl {
  std::vector<std::uint8_t> wav;
  // Converted to the device's format on the first play, once a device is open.
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, nullptr};
  bool loadFailed = false;

  Mix_Chunk* Chunk(const MixerLibrary& mixer) {
    if (!chunk && !loadFailed) {
      chunk = {mixer.LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1), mixer.FreeChunk};
      loadFailed = !chunk;
    }
    return chunk.get();
  }
};

TWaveCollectionItem::TWaveCollectionItem(std::string name, std::span<const std::uint8_t> wav)
    : name_(std::move(name)), impl_(std::make_unique<Impl>()) {
  const auto format = ParseWaveFormat(wav);
  if (!format) throw PlatformError("Wave '" + name_ + "' is not an uncompressed PCM WAVE");
  channels_ = format->channels;
  sampleRate_ = format->sampleRate;
  bits_ = format->bitsPerSample;
  frames_ = format->frames;
  impl_->wav.assign(wav.begin(), wav.end());
}

TWaveCollectionItem::~TWaveCollectionItem() = default;

TWaveCollectionItem::TWaveCollectionItem(TWaveCollectionItem&&) noexcept = default;

void TWaveCollectionItem::PlayOn(const TDXSound& sound) const {
  // Converting needs an open device; before one opens, converting would fail for good.
  const MixerLibrary* mixer = sound.Mixer();
  if (mixer == nullptr) return;
  // Any free channel: a play never cuts off an earlier one still sounding.
  if (Mix_Chunk* chunk = impl_->Chunk(*mixer)) mixer->PlayChannel(-1, chunk, 0);
}
