/*
 * Finds the changed parts of a picture by comparing it with a private copy, band by band from the
 * top. For each band, FindRuns or FindRunsIn records the changed bounds per tile and brings the
 * copy up to date, CollectRuns joins neighbouring tiles, and MergeBand attaches the runs to areas
 * from the band above. The vectors are members reused between calls, and each stage reads what the
 * one before left in them, so the order within a band matters.
 */
#include "platform/display/PictureChanges.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr int kTileColumns = (kPictureWidth + PictureChanges::kTile - 1) / PictureChanges::kTile;
constexpr int kPixelBits = 16;

const std::uint16_t* Row(const std::uint16_t* picture, std::size_t pitch, int y) {
  return reinterpret_cast<const std::uint16_t*>(reinterpret_cast<const std::uint8_t*>(picture) +
                                                static_cast<std::size_t>(y) * pitch);
}

// The columns [first, last] of the tile's part of a row that differ from the kept row, compared
// eight bytes at a time; false when none does.
bool DifferingColumns(const std::uint16_t* row, const std::uint16_t* kept, int x, int& first, int& last) {
  // A tile's row is 16 pixels of 2 bytes, so four words of four pixels each.
  constexpr int kWords = PictureChanges::kTile * sizeof(std::uint16_t) / sizeof(std::uint64_t);
  constexpr int kPixelsPerWord = sizeof(std::uint64_t) / sizeof(std::uint16_t);
  static_assert(kPictureWidth % PictureChanges::kTile == 0, "no tile is cut at the right edge");
  static_assert(std::endian::native == std::endian::little, "a word's first pixel is in its low bits");
  std::uint64_t difference[kWords];
  unsigned differing = 0;
  for (int i = 0; i < kWords; ++i) {
    std::uint64_t a, b;
    std::memcpy(&a, row + x + kPixelsPerWord * i, sizeof a);
    std::memcpy(&b, kept + x + kPixelsPerWord * i, sizeof b);
    difference[i] = a ^ b;
    differing |= static_cast<unsigned>(difference[i] != 0) << i;
  }
  if (differing == 0) return false;
  const int low = std::countr_zero(differing);
  const int high = std::bit_width(differing) - 1;
  // With x = 32 and only pixel 37 changed, word 1 differs in its bits 16 to 31: both divisions by
  // 16 give 1, so first and last are 32 + 4 + 1 = 37.
  first = x + kPixelsPerWord * low + std::countr_zero(difference[low]) / kPixelBits;
  last = x + kPixelsPerWord * high + (std::bit_width(difference[high]) - 1) / kPixelBits;
  return true;
}

}  // namespace

void PictureChanges::Bounds::Take(const Bounds& other) {
  // An empty box is all zeros, so taking its minimum would drag left and top to 0.
  if (other.Empty()) return;
  if (Empty()) {
    *this = other;
    return;
  }
  left = std::min(left, other.left);
  top = std::min(top, other.top);
  right = std::max(right, other.right);
  bottom = std::max(bottom, other.bottom);
}

PictureChanges::PictureChanges()
    : last_(static_cast<std::size_t>(kPictureWidth) * kPictureHeight),
      changed_(kTileColumns),
      candidates_(kTileColumns) {}

// The result refers to found_, which the next call clears, so it must be used before then.
const std::vector<PixelRect>& PictureChanges::Compare(const std::uint16_t* picture, std::size_t pitch,
                                                      const PictureDamage& damage) {
  areas_.clear();
  found_.clear();
  open_.clear();
  // Undamaged is not enough by itself: after Forget the whole picture is still due.
  if (damage.IsUnchanged() && known_) return found_;
  if (!known_) {
    for (int y = 0; y < kPictureHeight; ++y) {
      // Rows are copied one at a time because the copy has no padding, while the picture's pitch
      // may exceed its width.
      std::memcpy(&last_[static_cast<std::size_t>(y) * kPictureWidth], Row(picture, pitch, y),
                  kPictureWidth * sizeof(std::uint16_t));
    }
    known_ = true;
    found_.push_back({0, 0, kPictureWidth, kPictureHeight});
    return found_;
  }
  for (int top = 0; top < kPictureHeight; top += kTile) {
    // 600 rows make 37 bands of 16 and a last one of 8.
    const int bottom = std::min(top + kTile, kPictureHeight);
    if (damage.IsWhole()) {
      FindRuns(picture, pitch, top, bottom);
    } else if (MarkCandidates(damage, top, bottom)) {
      FindRunsIn(picture, pitch);
    } else {
      // Otherwise the runs of the band above would be merged a second time.
      runs_.clear();
    }
    // Needed for a band without changes too: it leaves no area open, so a later run in the same
    // columns cannot stretch an area across the gap.
    MergeBand();
  }
  for (const Run& area : areas_) {
    const Bounds& b = area.bounds;
    found_.push_back({b.left, b.top, b.right - b.left, b.bottom - b.top});
  }
  return found_;
}

void PictureChanges::FindRuns(const std::uint16_t* picture, std::size_t pitch, int top, int bottom) {
  std::fill(changed_.begin(), changed_.end(), Bounds{});
  bool any = false;
  for (int y = top; y < bottom; ++y) {
    const std::uint16_t* row = Row(picture, pitch, y);
    std::uint16_t* kept = &last_[static_cast<std::size_t>(y) * kPictureWidth];
    // Most rows of most frames are as they were: one comparison settles them.
    if (std::memcmp(row, kept, kPictureWidth * sizeof(std::uint16_t)) == 0) continue;
    for (int tile = 0; tile < kTileColumns; ++tile) {
      int first = 0, last = 0;
      if (DifferingColumns(row, kept, tile * kTile, first, last)) changed_[tile].Take({first, y, last + 1, y + 1});
    }
    // Only after the tiles are compared, since they need the old row.
    std::memcpy(kept, row, kPictureWidth * sizeof(std::uint16_t));
    any = true;
  }
  runs_.clear();
  if (any) CollectRuns();
}

bool PictureChanges::MarkCandidates(const PictureDamage& damage, int top, int bottom) {
  std::fill(candidates_.begin(), candidates_.end(), Rows{});
  bool any = false;
  for (const PixelRect& r : damage.Areas()) {
    const int from = std::max(r.y, top);
    const int to = std::min(r.y + r.h, bottom);
    if (from >= to) continue;
    // The last tile touched, inclusive: x = 16 and w = 16 end at pixel 31, in tile 1. Tiles index
    // candidates_ directly, so damage must lie within the picture's width.
    const int last = (r.x + r.w - 1) / kTile;
    for (int tile = r.x / kTile; tile <= last; ++tile) {
      Rows& rows = candidates_[tile];
      // Two rectangles in one tile leave a single span: rows 2 to 4 and 10 to 12 become 2 to 12.
      // The rows between are merely compared, and reported only if they differ.
      rows = rows.begin == rows.end ? Rows{from, to} : Rows{std::min(rows.begin, from), std::max(rows.end, to)};
    }
    any = true;
  }
  return any;
}

void PictureChanges::FindRunsIn(const std::uint16_t* picture, std::size_t pitch) {
  std::fill(changed_.begin(), changed_.end(), Bounds{});
  bool any = false;
  for (int tile = 0; tile < kTileColumns; ++tile) {
    const int x = tile * kTile;
    for (int y = candidates_[tile].begin; y < candidates_[tile].end; ++y) {
      const std::uint16_t* row = Row(picture, pitch, y);
      std::uint16_t* kept = &last_[static_cast<std::size_t>(y) * kPictureWidth];
      int first = 0, last = 0;
      if (!DifferingColumns(row, kept, x, first, last)) continue;
      // Only this tile's pixels are kept; a neighbour in the same row is compared with its own old
      // pixels later.
      std::memcpy(kept + x, row + x, kTile * sizeof(std::uint16_t));
      changed_[tile].Take({first, y, last + 1, y + 1});
      any = true;
    }
  }
  runs_.clear();
  if (any) CollectRuns();
}

void PictureChanges::CollectRuns() {
  // Changed tiles 3, 4 and 7 give the runs [3, 5) and [7, 8). The inner loop advances the tile, so
  // the outer one has no step of its own.
  for (int tile = 0; tile < kTileColumns;) {
    if (changed_[tile].Empty()) {
      ++tile;
      continue;
    }
    Run run{tile, tile, {}};
    for (; tile < kTileColumns && !changed_[tile].Empty(); ++tile) run.bounds.Take(changed_[tile]);
    run.end = tile;
    runs_.push_back(run);
  }
}

// A run that spans the same tile columns as one in the band above extends that area downward;
// any other starts a new area.
void PictureChanges::MergeBand() {
  stillOpen_.clear();
  for (const Run& run : runs_) {
    // Areas are held by index, as push_back below may move them in memory.
    const auto above = std::find_if(open_.begin(), open_.end(), [&](std::size_t i) {
      return areas_[i].begin == run.begin && areas_[i].end == run.end;
    });
    if (above != open_.end()) {
      areas_[*above].bounds.Take(run.bounds);
      stillOpen_.push_back(*above);
    } else {
      areas_.push_back(run);
      stillOpen_.push_back(areas_.size() - 1);
    }
  }
  open_.swap(stillOpen_);
}
