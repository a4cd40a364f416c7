/*
 * Queues precise positions and matches them, oldest first, to the whole pixels of later events.
 */
#include "platform/display/PointerTrail.h"

#include <algorithm>

void PointerTrail::Add(FixedPoint at) {
  if (positions_.size() == kKept) positions_.pop_front();
  positions_.push_back(at);
}

std::optional<FixedPoint> PointerTrail::Behind(WindowPoint at) {
  // SDL floors the position to its pixel.
  const auto inPixel = [at](FixedPoint p) { return (p.x >> 8) == at.x && (p.y >> 8) == at.y; };
  const auto first = std::find_if(positions_.begin(), positions_.end(), inPixel);
  if (first == positions_.end()) return std::nullopt;
  auto last = first;
  while (last + 1 != positions_.end() && inPixel(*(last + 1))) ++last;
  // The matched position itself stays at the front, so another event in the same pixel can still
  // find it.
  positions_.erase(positions_.begin(), last);
  return positions_.front();
}
