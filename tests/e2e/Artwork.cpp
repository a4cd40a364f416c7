/*
 * Loads pictures on first request; std::map never moves its entries, so returned references stay
 * valid.
 */
#include "tests/e2e/Artwork.h"

const BmpImage& Artwork::Picture(const std::string& name) {
  auto found = pictures_.find(name);
  if (found == pictures_.end()) {
    found = pictures_.emplace(name, BmpImage::Load(directory_ + "/" + name + ".bmp")).first;
  }
  return found->second;
}
