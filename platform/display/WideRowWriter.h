#pragma once
// Window rows of four-byte pixels with 8-bit colour channels, the common desktop case, written
// eight pixels at a time with AVX2: each picture pixel is converted once with arithmetic, and each
// group of eight window pixels is one permutation of eight converted pixels. The values are
// exactly ConvertRgb565's.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/PixelLayout.h"

class WideRowWriter {
 public:
  // A writer for windows of this layout showing picture column sourceColumn[i] at shown column i;
  // none when the processor lacks AVX2, the layout is not four bytes with 8-bit channels, or the
  // picture is shown narrower than it is (eight window columns would span too many picture ones).
  static std::optional<WideRowWriter> For(const PixelLayout& layout, const std::vector<int>& sourceColumn);

  // Writes shown columns [from, to) of `rows` window rows, `pitch` bytes apart, that all show
  // picture columns [areaBegin, areaEnd) of `source`, the picture's row; `sourceColumn` is the one
  // the writer was made for, and `row` the first window row at shown column 0.
  void Write(const std::uint16_t* source, int areaBegin, int areaEnd, const std::vector<int>& sourceColumn, int from,
             int to, std::uint32_t* row, int rows, std::size_t pitch) const;

 private:
  WideRowWriter(const PixelLayout& layout, const std::vector<int>& sourceColumn);

  int redShift_;
  int greenShift_;
  int blueShift_;
  std::uint32_t alpha_;
  // Per group of eight shown columns, each column's offset from the first picture column it shows.
  std::vector<std::int32_t> groupOffsets_;
};
