#pragma once
// The names of the game's pictures and sounds, made from the one list, so that a name spelt wrong
// fails to compile. The image and wave lists still look each one up by its text at every use.

#include <string>
#include <string_view>

#include "assets/AssetList.h"

// A name from the list; Kind keeps picture names and sound names apart.
template <class Kind>
class AssetName {
 public:
  consteval explicit AssetName(std::string_view text) : text_(text) {}

  constexpr std::string_view Text() const { return text_; }
  // The lists take names as strings.
  operator std::string() const { return std::string(text_); }

 private:
  std::string_view text_;
};

using PictureName = AssetName<struct PictureKind>;
using SoundName = AssetName<struct SoundKind>;

// picture::KnN, picture::D1, ...: one constant a picture of the list.
namespace picture {
#define BROADSIDE_PICTURE_NAME(name, ...) inline constexpr PictureName name{#name};
BROADSIDE_PICTURES(BROADSIDE_PICTURE_NAME)
#undef BROADSIDE_PICTURE_NAME
}  // namespace picture

// sound::Boom, sound::Bulk, sound::Chik.
namespace sound {
#define BROADSIDE_SOUND_NAME(name, ...) inline constexpr SoundName name{#name};
BROADSIDE_SOUNDS(BROADSIDE_SOUND_NAME)
#undef BROADSIDE_SOUND_NAME
}  // namespace sound
