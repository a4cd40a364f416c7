#pragma once
// The catalogue decoded on a thread of its own, started before the display so that the two
// overlap; the window's lists are filled on the window's thread, and a failure of the decoding is
// thrown there, as if the lists had been filled there from the start.

#include <exception>
#include <functional>
#include <span>
#include <thread>

#include "assets/AssetCatalogue.h"

class CatalogueLoad {
 public:
  // Starts decoding the game's own pictures and sounds (DecodeGameCatalogue).
  CatalogueLoad();
  // Starts decoding these (tests).
  CatalogueLoad(std::span<const PictureAsset> pictures, std::span<const SoundAsset> sounds);
  CatalogueLoad(const CatalogueLoad&) = delete;
  CatalogueLoad& operator=(const CatalogueLoad&) = delete;

  // Waits for the decoding, then adds what it made to the lists, in list order. Throws what the
  // decoding threw, and then adds nothing. Once only: later calls add nothing.
  void Into(TDXImageList& images, TDXWaveList& waves);

 private:
  explicit CatalogueLoad(std::function<DecodedCatalogue()> decode);

  DecodedCatalogue decoded_;
  std::exception_ptr failure_;
  // Last, so that it is joined before what it writes goes.
  std::jthread worker_;
};
