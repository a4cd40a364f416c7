#include "platform/pictures/TPictureCollectionItem.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/pictures/Bmp565.h"
#include "platform/pictures/SurfacePixels.h"

namespace {

// A stretch of visible pixels within one row of a keyed picture.
struct Run {
  int start;
  int length;
};

// Pixels blended in one vector step.
constexpr int kBlendStep = 8;

// Rows whose runs are shorter than this on average are blended instead.
constexpr std::size_t kShortestCopiedRun = 32;

// to = to where the mask is clear, from where it is set. Kept a plain loop so that it vectorises.
void BlendRow(std::uint16_t* __restrict to, const std::uint16_t* __restrict from, const std::uint16_t* __restrict mask,
              int count) {
  for (int i = 0; i < count; ++i) to[i] = static_cast<std::uint16_t>((to[i] & ~mask[i]) | (from[i] & mask[i]));
}

// FNV-1a over 16-bit values.
std::uint64_t Fnv1a(std::uint64_t h, const std::vector<std::uint16_t>& values) {
  for (const std::uint16_t v : values) h = (h ^ v) * 0x100000001b3ULL;
  return h;
}

}  // namespace

// The picture in the surface's 16-bit format, with its visible pixels worked out once: opaque
// pictures copy whole rows; keyed rows copy their visible runs, or, where the key breaks them into
// many short runs (a dithered picture), blend through a per-pixel mask.
struct TPictureCollectionItem::Impl final : SurfaceArt {
  int width = 0;
  int height = 0;
  // Keyed rows are stored padded to whole vectors (with the padding transparent), so that a row
  // blends in whole steps with no tail.
  int stride = 0;
  std::vector<std::uint16_t> pixels;
  bool keyed = false;
  std::vector<std::uint16_t> mask;     // 0xFFFF visible, 0 transparent; keyed pictures only
  std::vector<std::vector<Run>> runs;  // per row
  std::vector<std::uint8_t> masked;    // per row, 1: blend through the mask instead of runs
  std::uint64_t digest = 0;

  void Build(SDL_Surface* picture, std::optional<std::uint16_t> key) {
    width = picture->w;
    height = picture->h;
    keyed = key.has_value();
    stride = keyed ? (width + kBlendStep - 1) / kBlendStep * kBlendStep : width;
    pixels.assign(static_cast<std::size_t>(stride) * height, 0);
    SurfaceLock lock(picture);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const std::uint16_t*>(static_cast<const std::uint8_t*>(picture->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * picture->pitch);
      std::copy(row, row + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * stride);
    }
    digest = Fnv1a((0xcbf29ce484222325ULL ^ static_cast<std::uint64_t>(width)) * 0x100000001b3ULL, pixels);
    if (!keyed) return;
    mask.assign(pixels.size(), 0);
    runs.resize(height);
    masked.resize(height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * stride + x;
        const bool visible = pixels[i] != *key;
        mask[i] = visible ? 0xFFFF : 0;
        if (!visible) continue;
        if (x > 0 && mask[i - 1] != 0) {
          runs[y].back().length += 1;
        } else {
          runs[y].push_back({x, 1});
        }
      }
      // Empty rows cost nothing; runs shorter than this on average cost more to copy one by one
      // than blending the whole row.
      masked[y] = !runs[y].empty() && runs[y].size() * kShortestCopiedRun > static_cast<std::size_t>(width);
    }
    digest = Fnv1a(digest, mask);
  }

  int Width() const override { return width; }
  int Height() const override { return height; }
  bool Opaque() const override { return !keyed; }
  std::uint64_t Digest() const override { return digest; }

  void DrawClipped(SDL_Surface* target, int x, int y, const PixelRect& clip) const override {
    const int left = std::max(x, clip.x), right = std::min(x + width, clip.x + clip.w);
    const int top = std::max(y, clip.y), bottom = std::min(y + height, clip.y + clip.h);
    if (left >= right || top >= bottom) return;
    SurfaceLock lock(target);
    // Over the padding too where the row is drawn whole and the surface has room: it blends back
    // what is there.
    const bool wholeRow = left == x && right == x + width && x + stride <= target->w;
    const int blendCount = wholeRow ? stride : right - left;
    for (int row = top; row < bottom; ++row) {
      auto* to = reinterpret_cast<std::uint16_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                  static_cast<std::ptrdiff_t>(row) * target->pitch);
      const std::size_t from = static_cast<std::size_t>(row - y) * stride;
      if (!keyed) {
        std::copy_n(pixels.data() + from + (left - x), right - left, to + left);
      } else if (masked[row - y]) {
        BlendRow(to + left, pixels.data() + from + (left - x), mask.data() + from + (left - x), blendCount);
      } else {
        for (const Run& run : runs[row - y]) {
          const int a = std::max(x + run.start, left), b = std::min(x + run.start + run.length, right);
          if (a < b) std::copy_n(pixels.data() + from + (a - x), b - a, to + a);
        }
      }
    }
  }
};

TPictureCollectionItem::TPictureCollectionItem(std::string name, std::span<const std::uint8_t> bmp, bool transparent,
                                               RgbColour transparentColour, bool systemMemory)
    : name_(std::move(name)),
      transparent_(transparent),
      transparentColour_(transparentColour),
      systemMemory_(systemMemory),
      impl_(std::make_unique<Impl>()) {
  const auto invalid = [this] {
    return PlatformError("Image '" + name_ + "' is not a valid bitmap: " + SDL_GetError());
  };
  // The game's own 24-bit pictures decode in one pass; any other kind goes through SDL.
  std::optional<Picture565> fast = Decode24BitBmp(bmp);
  SurfacePtr converted;
  if (fast) {
    converted.reset(SDL_CreateRGBSurfaceWithFormatFrom(fast->pixels.data(), fast->width, fast->height, 16,
                                                       fast->width * 2, SDL_PIXELFORMAT_RGB565));
  } else {
    SurfacePtr decoded(SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size())), 1));
    if (!decoded) throw invalid();
    converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB565, 0));
  }
  if (!converted) throw invalid();
  // Matched on the 16-bit value, so colours that differ only in the dropped bits drop out too.
  std::optional<std::uint16_t> key;
  if (transparent_) key = TDirectDrawSurface::Rgb565(transparentColour.r, transparentColour.g, transparentColour.b);
  impl_->Build(converted.get(), key);
  width_ = impl_->width;
  height_ = impl_->height;
}

TPictureCollectionItem::~TPictureCollectionItem() = default;

TPictureCollectionItem::TPictureCollectionItem(TPictureCollectionItem&&) noexcept = default;

void TPictureCollectionItem::Draw(TDirectDrawSurface& dest, int x, int y, int pattern) const {
  // Every picture is a single pattern; there is nothing else to draw.
  if (pattern != 0) return;
  dest.impl().DrawArt(*impl_, x, y);
}
