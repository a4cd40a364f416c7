#pragma once
// What changed in the 800 by 600 picture since it was presented last, as its drawer knows it:
// possibly everything, or rectangles that hold every changed pixel (none: the picture is as it was).

#include <vector>

#include "platform/pictures/PictureGeometry.h"

class PictureDamage {
 public:
  // Everything may have changed.
  static PictureDamage Whole() { return PictureDamage(true); }
  // Nothing has changed yet.
  static PictureDamage Unchanged() { return PictureDamage(false); }

  bool IsWhole() const { return whole_; }
  bool IsUnchanged() const { return !whole_ && areas_.empty(); }
  // The rectangles, clipped to the picture; meaningless when IsWhole.
  const std::vector<PixelRect>& Areas() const { return areas_; }

  void AddWhole() {
    whole_ = true;
    areas_.clear();
  }
  // Clipped to the picture; empty rectangles add nothing.
  void Add(PixelRect r);
  void Add(const PictureDamage& other);

 private:
  explicit PictureDamage(bool whole) : whole_(whole) {}

  bool whole_;
  std::vector<PixelRect> areas_;
};
