#pragma once
// What changed in the 800 by 600 RGB565 picture since the one presented last: rectangles of
// picture pixels, found by comparing against a copy of that picture, within what the drawer says
// it may have changed. Each rectangle is as tight as the changed pixels it holds, since every
// pixel reported is scaled into the window and sent to the display again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pictures/PictureDamage.h"
#include "platform/pictures/PictureGeometry.h"

class PictureChanges {
 public:
  // Changes are found in tiles of this many pixels square; changed tiles that touch join into one
  // area, reported as the bounds of the changed pixels in it.
  static constexpr int kTile = 16;

  PictureChanges();

  // Compares `picture` (pitch in bytes) with the copy kept from the last call, keeps it instead,
  // and returns the areas that differ, none overlapping. Only the tiles that `damage` touches are
  // compared: outside them the picture must be as it was. The first time, and after Forget, the
  // whole picture is one area.
  const std::vector<PixelRect>& Compare(const std::uint16_t* picture, std::size_t pitch,
                                        const PictureDamage& damage = PictureDamage::Whole());
  // Makes the next Compare report the whole picture.
  void Forget() { known_ = false; }

 private:
  // Tiles changed in one band of kTile rows, as [begin, end) runs of tile columns with the bounds
  // of their changed pixels.
  void FindRuns(const std::uint16_t* picture, std::size_t pitch, int top, int bottom);
  // The same, comparing only the rows of each tile marked in `candidates_`.
  void FindRunsIn(const std::uint16_t* picture, std::size_t pitch);
  // Marks the tiles of the band that the damage touches, with the rows it touches there; false
  // when it touches none.
  bool MarkCandidates(const PictureDamage& damage, int top, int bottom);
  void CollectRuns();
  void MergeBand();

  std::vector<std::uint16_t> last_;
  bool known_ = false;
  // Per tile of the band, the bounds of its changed pixels; empty when none changed.
  struct Bounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Empty() const { return right == left; }
    void Take(const Bounds& other);
  };
  std::vector<Bounds> changed_;
  struct Rows {
    int begin = 0;
    int end = 0;
  };
  std::vector<Rows> candidates_;
  // Tile columns [begin, end) of one band, or of an area of bands joined, with the bounds of the
  // changed pixels in them.
  struct Run {
    int begin;
    int end;
    Bounds bounds;
  };
  std::vector<Run> runs_;
  // Areas still growing downward: index into areas_ of each run of the band above.
  std::vector<std::size_t> open_;
  std::vector<std::size_t> stillOpen_;
  // The changed tiles joined into areas, and what Compare returns of them.
  std::vector<Run> areas_;
  std::vector<PixelRect> found_;
};
