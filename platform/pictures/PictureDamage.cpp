#include "platform/pictures/PictureDamage.h"

#include <algorithm>

namespace {

PixelRect Join(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

long Area(const PixelRect& r) { return static_cast<long>(r.w) * r.h; }

}  // namespace

// Rectangles whose join covers no more than the two do are joined: a rectangle drawn twice, one
// inside another, neighbouring cells of a ship.
void PictureDamage::Add(PixelRect r) {
  if (whole_) return;
  const int left = std::max(r.x, 0), top = std::max(r.y, 0);
  const int right = std::min(r.x + r.w, kPictureWidth), bottom = std::min(r.y + r.h, kPictureHeight);
  if (left >= right || top >= bottom) return;
  PixelRect added{left, top, right - left, bottom - top};
  for (std::size_t i = 0; i < areas_.size();) {
    const PixelRect joined = Join(areas_[i], added);
    if (Area(joined) > Area(areas_[i]) + Area(added)) {
      ++i;
      continue;
    }
    added = joined;
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
  areas_.push_back(added);
}

void PictureDamage::Add(const PictureDamage& other) {
  if (other.whole_) {
    AddWhole();
    return;
  }
  for (const PixelRect& r : other.areas_) Add(r);
}
