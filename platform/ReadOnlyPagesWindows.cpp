#include <windows.h>

#include "platform/ReadOnlyPages.h"

void ReleaseReadOnlyPages(std::span<const std::uint8_t> bytes) {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  const auto page = static_cast<std::uintptr_t>(system.dwPageSize);
  const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page * page;
  const auto end = reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size()) / page * page;
  if (begin >= end) return;
  // Unlocking pages that were never locked takes them out of the working set: Windows's way of
  // letting a file's pages go. It reports the pages as not locked, which is what was meant.
  VirtualUnlock(reinterpret_cast<void*>(begin), end - begin);
}
