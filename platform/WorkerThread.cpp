/*
 * Wraps the work in a thread function that ends with SDL's per-thread cleanup.
 */
#include "platform/WorkerThread.h"

#include <SDL.h>

#include <utility>

#include "support/ScopeExit.h"

std::jthread StartWorkerThread(std::function<void()> work) {
  return std::jthread([work = std::move(work)] {
    const ScopeExit release([] { SDL_TLSCleanup(); });
    work();
  });
}
