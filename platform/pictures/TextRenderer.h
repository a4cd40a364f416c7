#pragma once
// Writes text in the game's one face onto 16-bit surfaces, keeping recent renderings for reuse.

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/SdlHandles.h"

struct TextExtent {
  int width = 0;
  int height = 0;
};

class TextRenderer {
 public:
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Writes text with its top-left corner at (x, y) in colour 0x00BBGGRR; with a background the
  // text's box is filled with it first.
  void Draw(SDL_Surface* dest, int x, int y, std::string_view text, int points, std::uint32_t colour,
            std::optional<std::uint32_t> background = std::nullopt);
  TextExtent Measure(std::string_view text, int points);
  // The size of the box Draw writes in.
  TextExtent RenderedSize(std::string_view text, int points, std::uint32_t colour);
  int LineHeight(int points);

  // Renderings kept at most; the frame-rate line alone needs a new one each second.
  static constexpr std::size_t kCacheLimit = 256;

 private:
  struct Key {
    std::string text;
    int points = 0;
    std::uint32_t colour = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    SurfacePtr rendering;
  };

  TTF_Font* Font(int points);
  SDL_Surface* Rendering(std::string_view text, int points, std::uint32_t colour);

  bool ttfStarted_ = false;
  std::map<int, FontPtr> fonts_;
  std::list<Entry> recent_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

// 0x00BBGGRR to an SDL colour.
inline SDL_Color ToSdlColour(std::uint32_t colour) {
  return SDL_Color{static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                   static_cast<Uint8>((colour >> 16) & 0xFF), 255};
}
