/*
 * Turns one row of RGB565 picture pixels into 32-bit window pixels and repeats it over the window
 * rows that show it. For decides whether this path applies; the constructor then stores the
 * channel shifts and the offsets each full group of eight shown columns needs. Write converts the
 * needed part of the picture row into a stack buffer once, then fills every window row from that
 * buffer.
 */
#include "platform/display/WideRowWriter.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>

#include "platform/pictures/PictureGeometry.h"

namespace {

constexpr int kGroup = 8;

// Where an 8-bit channel's mask lies, or -1 when it is not eight contiguous bits.
int ByteShift(std::uint32_t mask) {
  // A zero mask leaves early because countr_zero would give 32, and shifting a 32-bit value by 32
  // is undefined.
  if (mask == 0) return -1;
  const int shift = std::countr_zero(mask);
  // 0x00FF0000 shifted by 16 leaves 0xFF, so 16 is returned; the ten-bit mask 0x3FF00000 leaves
  // 0x3FF and gives -1.
  return mask >> shift == 0xFF ? shift : -1;
}

// Each channel rounded to eight bits as ConvertRgb565 rounds it: (v * 527 + 23) >> 6 is
// round(v * 255 / 31) for every 5-bit v, (v * 259 + 33) >> 6 is round(v * 255 / 63) for every 6-bit v.
std::uint32_t Convert(std::uint16_t c, int rs, int gs, int bs, std::uint32_t alpha) {
  const std::uint32_t r = ((c >> 11) * 527u + 23u) >> 6;
  const std::uint32_t g = (((c >> 5) & 0x3Fu) * 259u + 33u) >> 6;
  const std::uint32_t b = ((c & 0x1Fu) * 527u + 23u) >> 6;
  return r << rs | g << gs | b << bs | alpha;
}

// Both source and out are indexed by picture column, so slots before begin stay unwritten. With
// begin 3 and end 20, vectors cover 3 to 10 and 11 to 18, and Convert does 19; the two paths must
// keep the same arithmetic, or a colour would vary with its position.
__attribute__((target("avx2"))) void ConvertRun(const std::uint16_t* source, int begin, int end, int rs, int gs, int bs,
                                                std::uint32_t alpha, std::uint32_t* out) {
  const __m256i five = _mm256_set1_epi32(0x1F);
  const __m256i six = _mm256_set1_epi32(0x3F);
  const __m256i k527 = _mm256_set1_epi32(527);
  const __m256i k23 = _mm256_set1_epi32(23);
  const __m256i k259 = _mm256_set1_epi32(259);
  const __m256i k33 = _mm256_set1_epi32(33);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(alpha));
  const __m128i redAt = _mm_cvtsi32_si128(rs);
  const __m128i greenAt = _mm_cvtsi32_si128(gs);
  const __m128i blueAt = _mm_cvtsi32_si128(bs);
  int x = begin;
  for (; x + kGroup <= end; x += kGroup) {
    const __m256i c = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)));
    const __m256i r5 = _mm256_and_si256(_mm256_srli_epi32(c, 11), five);
    const __m256i g6 = _mm256_and_si256(_mm256_srli_epi32(c, 5), six);
    const __m256i b5 = _mm256_and_si256(c, five);
    const __m256i r = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(r5, k527), k23), 6);
    const __m256i g = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(g6, k259), k33), 6);
    const __m256i b = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(b5, k527), k23), 6);
    const __m256i value = _mm256_or_si256(_mm256_or_si256(_mm256_sll_epi32(r, redAt), _mm256_sll_epi32(g, greenAt)),
                                          _mm256_or_si256(_mm256_sll_epi32(b, blueAt), opaque));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), value);
  }
  for (; x < end; ++x) out[x] = Convert(source[x], rs, gs, bs, alpha);
}

// The permutation reads just the low three bits of an offset, so 8 would wrap to 0; the span check
// in For is what keeps offsets below eight.
__attribute__((target("avx2"))) void PermuteGroups(const std::uint32_t* converted, const int* columns,
                                                   const std::int32_t* offsets, int firstGroup, int endGroup,
                                                   std::uint32_t* row) {
  for (int g = firstGroup; g < endGroup; ++g) {
    const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(converted + columns[kGroup * g]));
    const __m256i pick = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + kGroup * g));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + kGroup * g), _mm256_permutevar8x32_epi32(from, pick));
  }
}

}  // namespace

std::optional<WideRowWriter> WideRowWriter::For(const PixelLayout& layout, const std::vector<int>& sourceColumn) {
  if (!__builtin_cpu_supports("avx2")) return std::nullopt;
  if (layout.bytesPerPixel != 4 || ByteShift(layout.red) < 0 || ByteShift(layout.green) < 0 ||
      ByteShift(layout.blue) < 0) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i + kGroup <= sourceColumn.size(); i += kGroup) {
    // Comparing a group's ends bounds the columns between them as long as the map does not
    // decrease. Ends 0 and 7 pass, 0 and 8 do not. A remainder of fewer than eight columns needs
    // no check, as Write copies it singly.
    if (sourceColumn[i + kGroup - 1] - sourceColumn[i] >= kGroup) return std::nullopt;
  }
  return WideRowWriter(layout, sourceColumn);
}

WideRowWriter::WideRowWriter(const PixelLayout& layout, const std::vector<int>& sourceColumn)
    : redShift_(ByteShift(layout.red)),
      greenShift_(ByteShift(layout.green)),
      blueShift_(ByteShift(layout.blue)),
      alpha_(layout.alpha) {
  const std::size_t groups = sourceColumn.size() / kGroup;
  groupOffsets_.resize(groups * kGroup);
  for (std::size_t g = 0; g < groups; ++g) {
    for (int k = 0; k < kGroup; ++k) {
      // A group showing picture columns 4 4 5 5 6 6 7 7 stores 0 0 1 1 2 2 3 3.
      groupOffsets_[kGroup * g + k] = sourceColumn[kGroup * g + k] - sourceColumn[kGroup * g];
    }
  }
}

void WideRowWriter::Write(const std::uint16_t* source, int areaBegin, int areaEnd, const std::vector<int>& sourceColumn,
                          int from, int to, std::uint32_t* row, int rows, std::size_t pitch) const {
  // A group loads the eight converted pixels from its first: up to seven beyond the area, which
  // are converted too, or lie in the zeroed slots past the picture's right edge.
  std::uint32_t converted[kPictureWidth + kGroup];
  std::fill(converted + kPictureWidth, converted + kPictureWidth + kGroup, 0u);
  ConvertRun(source, areaBegin, std::min(areaEnd + kGroup - 1, kPictureWidth), redShift_, greenShift_, blueShift_,
             alpha_, converted);
  const int* columns = sourceColumn.data();
  // Groups start at multiples of eight, as the stored offsets do. From 5 to 30 gives groups 1 and
  // 2: columns 5 to 7 singly, 8 to 23 by permutation, 24 to 29 singly. From 10 to 14 holds no full
  // group: wideBegin becomes 14 and wideEnd 16, so the first loop writes all four columns and the
  // last none.
  const int firstGroup = (from + kGroup - 1) / kGroup;
  const int endGroup = std::max(to / kGroup, firstGroup);
  const int wideBegin = std::min(firstGroup * kGroup, to);
  const int wideEnd = std::max(endGroup * kGroup, wideBegin);
  for (int r = 0; r < rows; ++r) {
    auto* out =
        reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(row) + static_cast<std::size_t>(r) * pitch);
    for (int i = from; i < wideBegin; ++i) out[i] = converted[columns[i]];
    PermuteGroups(converted, columns, groupOffsets_.data(), firstGroup, endGroup, out);
    for (int i = wideEnd; i < to; ++i) out[i] = converted[columns[i]];
  }
}
