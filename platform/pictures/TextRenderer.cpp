/*
 * Turns text into SDL surfaces and copies them to a 16-bit destination. Draw and RenderedSize both
 * go through Rendering, which asks Font for an open face and keeps finished surfaces in a
 * least-recently-used cache, so sizing a box and then drawing the same text in it renders once.
 * Measure and LineHeight need just the font. SDL_ttf starts at the first request for a font.
 */
#include "platform/pictures/TextRenderer.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/PlatformError.h"
#include "platform/pictures/FontFile.h"
#include "platform/pictures/Rgb565.h"

namespace {
// The face is sized in points at the desktop's usual 96 dpi, not SDL_ttf's 72.
constexpr unsigned kDpi = 96;

// Writes a keyed 8-bit rendering onto a 16-bit surface within its clip rectangle, with the palette
// mapped as SDL's blitter maps it; false, having written nothing, for any other kind of surface.
bool BlitKeyedRendering(SDL_Surface* rendering, SDL_Surface* dest, int x, int y) {
  const SDL_Palette* palette = rendering->format->palette;
  Uint32 key = 0;
  if (rendering->format->BytesPerPixel != 1 || palette == nullptr || dest->format->format != SDL_PIXELFORMAT_RGB565 ||
      SDL_GetColorKey(rendering, &key) != 0) {
    return false;
  }
  std::array<std::uint16_t, 256> colours{};
  for (int i = 0; i < std::min(palette->ncolors, 256); ++i) {
    const SDL_Color& c = palette->colors[i];
    colours[static_cast<std::size_t>(i)] = PackRgb565(c.r, c.g, c.b);
  }
  const SDL_Rect& clip = dest->clip_rect;
  // Text wholly outside the clip gives left >= right or top >= bottom, and the loops write
  // nothing.
  const int left = std::max(x, clip.x), right = std::min(x + rendering->w, clip.x + clip.w);
  const int top = std::max(y, clip.y), bottom = std::min(y + rendering->h, clip.y + clip.h);
  SurfaceLock from(rendering);
  SurfaceLock to(dest);
  for (int row = top; row < bottom; ++row) {
    // Shifted back by x so that one column index serves both surfaces: with x = -3 and the clip
    // starting at 0, in[0] reads the rendering's column 3.
    const auto* in = static_cast<const std::uint8_t*>(rendering->pixels) +
                     static_cast<std::ptrdiff_t>(row - y) * rendering->pitch - x;
    auto* out = reinterpret_cast<std::uint16_t*>(static_cast<std::uint8_t*>(dest->pixels) +
                                                 static_cast<std::ptrdiff_t>(row) * dest->pitch);
    for (int column = left; column < right; ++column) {
      // The key is compared as a palette index, before the colour is looked up, so text in the
      // key's own colour still shows.
      if (in[column] != key) out[column] = colours[in[column]];
    }
  }
  return true;
}

}  // namespace

std::size_t TextRenderer::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string>{}(k.text);
  h ^= std::hash<int>{}(k.points) + 0x9e3779b9 + (h << 6) + (h >> 2);
  h ^= std::hash<std::uint32_t>{}(k.colour) + 0x9e3779b9 + (h << 6) + (h >> 2);
  return h;
}

TextRenderer::TextRenderer() = default;

TextRenderer::~TextRenderer() {
  index_.clear();
  recent_.clear();
  // Members outlive the destructor's body, so the fonts are let go by hand here: SDL_ttf needs
  // them closed before TTF_Quit.
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int points) {
  if (!ttfStarted_) {
    if (TTF_Init() != 0) throw PlatformError(std::string("Text cannot be drawn: ") + TTF_GetError());
    // Set after success alone: a failed start is tried again at the next call, and TTF_Quit is not
    // called for it.
    ttfStarted_ = true;
  }
  auto found = fonts_.find(points);
  if (found != fonts_.end()) return found->second.get();
  const std::string path = FontFile();
  FontPtr font(TTF_OpenFontDPI(path.c_str(), points, kDpi, kDpi));
  if (!font) throw PlatformError("Font '" + path + "' cannot be opened: " + TTF_GetError());
  return fonts_.emplace(points, std::move(font)).first->second.get();
}

// The surface stays the cache's own; callers use it at once, since later calls may evict it.
SDL_Surface* TextRenderer::Rendering(std::string_view text, int points, std::uint32_t colour) {
  Key key{std::string(text), points, colour};
  auto found = index_.find(key);
  if (found != index_.end()) {
    // splice relinks the node without moving the entry, so the iterator held in index_ stays
    // valid.
    recent_.splice(recent_.begin(), recent_, found->second);
    return found->second->rendering.get();
  }
  // Solid rendering keeps the pixels crisp: one colour, the rest keyed out.
  SurfacePtr rendering(TTF_RenderUTF8_Solid(Font(points), key.text.c_str(), ToSdlColour(colour)));
  if (!rendering) throw PlatformError(std::string("Text cannot be drawn: ") + TTF_GetError());
  recent_.push_front(Entry{key, std::move(rendering)});
  index_.emplace(std::move(key), recent_.begin());
  // The 257th distinct key pushes out the entry unused longest. The index goes first because its
  // key is read from that list entry.
  if (recent_.size() > kCacheLimit) {
    index_.erase(recent_.back().key);
    recent_.pop_back();
  }
  return recent_.front().rendering.get();
}

void TextRenderer::Draw(SDL_Surface* dest, int x, int y, std::string_view text, int points, std::uint32_t colour,
                        std::optional<std::uint32_t> background) {
  // Empty text draws no background box either, which agrees with RenderedSize returning 0 by 0.
  if (text.empty()) return;
  SDL_Surface* rendering = Rendering(text, points, colour);
  SDL_Rect box{x, y, rendering->w, rendering->h};
  if (background) {
    const SDL_Color c = ToSdlColour(*background);
    SDL_FillRect(dest, &box, SDL_MapRGB(dest->format, c.r, c.g, c.b));
  }
  if (!BlitKeyedRendering(rendering, dest, x, y)) SDL_BlitSurface(rendering, nullptr, dest, &box);
}

TextExtent TextRenderer::Measure(std::string_view text, int points) {
  TextExtent extent;
  TTF_Font* font = Font(points);
  // Unlike RenderedSize, empty text still has the height of a line here.
  if (text.empty()) return TextExtent{0, TTF_FontHeight(font)};
  TTF_SizeUTF8(font, std::string(text).c_str(), &extent.width, &extent.height);
  return extent;
}

TextExtent TextRenderer::RenderedSize(std::string_view text, int points, std::uint32_t colour) {
  if (text.empty()) return {};
  const SDL_Surface* rendering = Rendering(text, points, colour);
  return {rendering->w, rendering->h};
}

int TextRenderer::LineHeight(int points) { return TTF_FontHeight(Font(points)); }
