#include "platform/display/PictureChanges.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kTileColumns = (kPictureWidth + PictureChanges::kTile - 1) / PictureChanges::kTile;

const std::uint16_t* Row(const std::uint16_t* picture, std::size_t pitch, int y) {
  return reinterpret_cast<const std::uint16_t*>(reinterpret_cast<const std::uint8_t*>(picture) +
                                                static_cast<std::size_t>(y) * pitch);
}

// Whether the tile's part of a row differs, compared eight bytes at a time.
bool TileDiffers(const std::uint16_t* row, const std::uint16_t* kept, int x) {
  constexpr int kWords = PictureChanges::kTile * sizeof(std::uint16_t) / sizeof(std::uint64_t);
  static_assert(kPictureWidth % PictureChanges::kTile == 0, "no tile is cut at the right edge");
  std::uint64_t difference = 0;
  for (int i = 0; i < kWords; ++i) {
    std::uint64_t a, b;
    std::memcpy(&a, row + x + 4 * i, sizeof a);
    std::memcpy(&b, kept + x + 4 * i, sizeof b);
    difference |= a ^ b;
  }
  return difference != 0;
}

}  // namespace

PictureChanges::PictureChanges()
    : last_(static_cast<std::size_t>(kPictureWidth) * kPictureHeight),
      changed_(kTileColumns),
      candidates_(kTileColumns) {}

const std::vector<PixelRect>& PictureChanges::Compare(const std::uint16_t* picture, std::size_t pitch,
                                                      const PictureDamage& damage) {
  areas_.clear();
  open_.clear();
  if (damage.IsUnchanged() && known_) return areas_;
  if (!known_) {
    for (int y = 0; y < kPictureHeight; ++y) {
      std::memcpy(&last_[static_cast<std::size_t>(y) * kPictureWidth], Row(picture, pitch, y),
                  kPictureWidth * sizeof(std::uint16_t));
    }
    known_ = true;
    areas_.push_back({0, 0, kPictureWidth, kPictureHeight});
    return areas_;
  }
  for (int top = 0; top < kPictureHeight; top += kTile) {
    const int bottom = std::min(top + kTile, kPictureHeight);
    if (damage.IsWhole()) {
      FindRuns(picture, pitch, top, bottom);
    } else if (MarkCandidates(damage, top, bottom)) {
      FindRunsIn(picture, pitch, top, bottom);
    } else {
      runs_.clear();
    }
    MergeBand(top, bottom);
  }
  return areas_;
}

void PictureChanges::FindRuns(const std::uint16_t* picture, std::size_t pitch, int top, int bottom) {
  std::fill(changed_.begin(), changed_.end(), false);
  bool any = false;
  for (int y = top; y < bottom; ++y) {
    const std::uint16_t* row = Row(picture, pitch, y);
    std::uint16_t* kept = &last_[static_cast<std::size_t>(y) * kPictureWidth];
    // Most rows of most frames are as they were: one comparison settles them.
    if (std::memcmp(row, kept, kPictureWidth * sizeof(std::uint16_t)) == 0) continue;
    for (int tile = 0; tile < kTileColumns; ++tile) {
      if (!changed_[tile] && TileDiffers(row, kept, tile * kTile)) changed_[tile] = true;
    }
    std::memcpy(kept, row, kPictureWidth * sizeof(std::uint16_t));
    any = true;
  }
  runs_.clear();
  if (any) CollectRuns();
}

bool PictureChanges::MarkCandidates(const PictureDamage& damage, int top, int bottom) {
  std::fill(candidates_.begin(), candidates_.end(), false);
  bool any = false;
  for (const PixelRect& r : damage.Areas()) {
    if (r.y >= bottom || r.y + r.h <= top) continue;
    const int last = (r.x + r.w - 1) / kTile;
    for (int tile = r.x / kTile; tile <= last; ++tile) candidates_[tile] = true;
    any = true;
  }
  return any;
}

void PictureChanges::FindRunsIn(const std::uint16_t* picture, std::size_t pitch, int top, int bottom) {
  std::fill(changed_.begin(), changed_.end(), false);
  bool any = false;
  for (int y = top; y < bottom; ++y) {
    const std::uint16_t* row = Row(picture, pitch, y);
    std::uint16_t* kept = &last_[static_cast<std::size_t>(y) * kPictureWidth];
    for (int tile = 0; tile < kTileColumns; ++tile) {
      const int x = tile * kTile;
      if (!candidates_[tile] || !TileDiffers(row, kept, x)) continue;
      std::memcpy(kept + x, row + x, kTile * sizeof(std::uint16_t));
      changed_[tile] = true;
      any = true;
    }
  }
  runs_.clear();
  if (any) CollectRuns();
}

void PictureChanges::CollectRuns() {
  for (int tile = 0; tile < kTileColumns;) {
    if (!changed_[tile]) {
      ++tile;
      continue;
    }
    const int begin = tile;
    while (tile < kTileColumns && changed_[tile]) ++tile;
    runs_.push_back({begin, tile});
  }
}

// A run that spans the same columns as one in the band above extends that area downward;
// any other starts a new area.
void PictureChanges::MergeBand(int top, int bottom) {
  stillOpen_.clear();
  for (const Run& run : runs_) {
    const int x = run.begin * kTile;
    const int w = std::min(run.end * kTile, kPictureWidth) - x;
    const auto above =
        std::find_if(open_.begin(), open_.end(), [&](std::size_t i) { return areas_[i].x == x && areas_[i].w == w; });
    if (above != open_.end()) {
      areas_[*above].h = bottom - areas_[*above].y;
      stillOpen_.push_back(*above);
    } else {
      areas_.push_back({x, top, w, bottom - top});
      stillOpen_.push_back(areas_.size() - 1);
    }
  }
  open_.swap(stillOpen_);
}
