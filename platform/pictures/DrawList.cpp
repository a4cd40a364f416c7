#include "platform/pictures/DrawList.h"

#include <algorithm>

namespace {

void AddBounds(PictureDamage& damage, const DrawOp& a, const DrawOp& b) {
  damage.Add(a.bounds);
  if (b.bounds != a.bounds) damage.Add(b.bounds);
}

}  // namespace

PictureDamage Differences(const std::vector<DrawOp>& was, const std::vector<DrawOp>& now) {
  PictureDamage damage = PictureDamage::Unchanged();
  // The same draws in the same order, some of them changed: a pixel that none of the changed ones
  // covers, before or now, is drawn by the same draws as before.
  if (was.size() == now.size()) {
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (!(was[i] == now[i])) AddBounds(damage, was[i], now[i]);
    }
    return damage;
  }
  // Draws added or left out: everything between the common start and the common end.
  std::size_t head = 0;
  const std::size_t shorter = std::min(was.size(), now.size());
  while (head < shorter && was[head] == now[head]) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && was[was.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
  for (std::size_t i = head; i < was.size() - tail; ++i) damage.Add(was[i].bounds);
  for (std::size_t i = head; i < now.size() - tail; ++i) damage.Add(now[i].bounds);
  return damage;
}
