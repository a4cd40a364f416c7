/*
 * Runs the decoding on a worker thread and hands its result or its exception to whoever calls
 * Into.
 */
#include "assets/CatalogueLoad.h"

#include <utility>

#include "platform/WorkerThread.h"

CatalogueLoad::CatalogueLoad() : CatalogueLoad(DecodeGameCatalogue) {}

CatalogueLoad::CatalogueLoad(std::span<const PictureAsset> pictures, std::span<const SoundAsset> sounds)
    : CatalogueLoad([pictures, sounds] { return DecodeCatalogue(pictures, sounds); }) {}

CatalogueLoad::CatalogueLoad(std::function<DecodedCatalogue()> decode)
    : worker_(StartWorkerThread([this, decode = std::move(decode)] {
        // An exception leaving a thread's function would end the process, so it is stored for Into
        // to rethrow.
        try {
          decoded_ = decode();
        } catch (...) {
          failure_ = std::current_exception();
        }
      })) {}

void CatalogueLoad::Into(TDXImageList& images, TDXWaveList& waves) {
  // The join is the only synchronisation: decoded_ and failure_ have no lock and may be read only
  // after it.
  if (worker_.joinable()) worker_.join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  decoded_.Into(images, waves);
}
