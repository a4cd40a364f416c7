#pragma once
// Giving back the memory of read-only data that has been used for good, such as the embedded
// pictures once decoded.

#include <cstdint>
#include <span>

// The whole pages within `bytes` leave the program's resident memory; they stay readable, read
// again from the program's file if touched. `bytes` must lie in a read-only mapping of a file.
void ReleaseReadOnlyPages(std::span<const std::uint8_t> bytes);
