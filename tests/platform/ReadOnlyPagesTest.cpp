#include "platform/ReadOnlyPages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

constexpr std::size_t kSize = 1 << 16;

// Read-only data of the test program itself, many pages long, unlike a page of zeros.
constexpr std::array<std::uint8_t, kSize> kBytes = [] {
  std::array<std::uint8_t, kSize> bytes{};
  for (std::size_t i = 0; i < kSize; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 4096 + 1);
  return bytes;
}();

// Released pages come back from the program's file as they were, including the parts of pages
// at both ends, which stay.
TEST(ReadOnlyPages, ReleasedBytesReadAsBefore) {
  const std::span<const std::uint8_t> middle(kBytes.data() + 1000, kSize - 3000);
  ReleaseReadOnlyPages(middle);
  ReleaseReadOnlyPages(middle.first(10));
  // Read through memory, not the values the compiler knows.
  const volatile std::uint8_t* bytes = kBytes.data();
  for (std::size_t i = 0; i < kSize; ++i) {
    ASSERT_EQ(bytes[i], static_cast<std::uint8_t>(i * 7 + i / 4096 + 1)) << i;
  }
}

}  // namespace
