#include "platform/ReadOnlyPages.h"

#include <sys/mman.h>
#include <unistd.h>

void ReleaseReadOnlyPages(std::span<const std::uint8_t> bytes) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page * page;
  const auto end = reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size()) / page * page;
  if (begin >= end) return;
  // Only advice: where the system does not take it, the pages simply stay, so its result is moot.
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}
