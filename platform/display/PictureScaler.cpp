/*
 * Converts a clipped rectangle of the picture into window pixels through lookup tables built once
 * in the constructor. Scale turns the picture rectangle into a window rectangle with firstColumn_
 * and firstRow_, then picks the ScaleRows instance for the pixel size, which reads sourceColumn_
 * to find the picture pixel behind each window pixel. When the picture is shown smaller in either
 * direction, the tables stay empty and averaged_ does all the work.
 */
#include "platform/display/PictureScaler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr std::size_t kColourCount = 1 << 16;

// Rounds to nearest in integers by doubling both sides and adding half the divisor: 16 of 31
// widened to 8 bits is (2*16*255 + 31) / 62 = 132. The 64-bit maxima keep the shift and the
// product from overflowing for wide masks.
std::uint32_t ScaleChannel(std::uint32_t value, int fromBits, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const std::uint64_t fromMax = (1U << fromBits) - 1;
  const std::uint64_t toMax = (std::uint64_t{1} << bits) - 1;
  return static_cast<std::uint32_t>((2 * value * toMax + fromMax) / (2 * fromMax)) << shift;
}

// With its low zeros shifted off, an unbroken mask is one less than a power of two: 0x07E0 becomes
// 0x3F, and 0x40 has a single bit. A full 32-bit mask wraps to 0 and is refused.
bool Contiguous(std::uint32_t mask) { return mask != 0 && std::has_single_bit((mask >> std::countr_zero(mask)) + 1); }

// A negative size counts as zero. An area wholly outside gives a zero size, but its x or y may
// still lie beyond the picture, so callers must test the size before using the position as an
// index.
PixelRect Clip(PixelRect area) {
  const int left = std::max(area.x, 0);
  const int top = std::max(area.y, 0);
  const int right = std::min(area.x + std::max(area.w, 0), kPictureWidth);
  const int bottom = std::min(area.y + std::max(area.h, 0), kPictureHeight);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

std::uint32_t ConvertRgb565(std::uint16_t colour, const PixelLayout& layout) {
  return ScaleChannel(colour >> 11, 5, layout.red) | ScaleChannel((colour >> 5) & 0x3F, 6, layout.green) |
         ScaleChannel(colour & 0x1F, 5, layout.blue) | layout.alpha;
}

bool PictureScaler::Supports(const PixelLayout& layout) {
  return layout.bytesPerPixel >= 2 && layout.bytesPerPixel <= 4 && Contiguous(layout.red) && Contiguous(layout.green) &&
         Contiguous(layout.blue);
}

PictureScaler::PictureScaler(const PixelLayout& layout, PixelRect shown, bool wideRows)
    : layout_(layout), shown_(shown) {
  if (shown_.w < kPictureWidth || shown_.h < kPictureHeight) {
    averaged_.emplace(layout_, shown_);
    return;
  }
  sourceColumn_.resize(static_cast<std::size_t>(shown_.w));
  for (int x = 0; x < shown_.w; ++x) sourceColumn_[x] = PictureOffset(x, shown_.w, kPictureWidth);
  firstColumn_.resize(kPictureWidth + 1);
  // The window columns showing picture column p run from firstColumn_[p] up to but not including
  // firstColumn_[p + 1], so the last column needs the extra entry as its end. Rows work the same
  // way.
  for (int p = 0; p <= kPictureWidth; ++p) firstColumn_[p] = FirstWindowOffset(p, shown_.w, kPictureWidth);
  firstRow_.resize(kPictureHeight + 1);
  for (int p = 0; p <= kPictureHeight; ++p) firstRow_[p] = FirstWindowOffset(p, shown_.h, kPictureHeight);
  // This must follow the filling of sourceColumn_, which is handed over here. If no writer comes
  // back, the colour table below is built instead.
  if (wideRows) wide_ = WideRowWriter::For(layout_, sourceColumn_);
  // Wide rows convert by arithmetic; the table serves the other layouts.
  if (layout_ != kRgb565Layout && !wide_) {
    colours_.resize(kColourCount);
    for (std::size_t c = 0; c < kColourCount; ++c) colours_[c] = ConvertRgb565(static_cast<std::uint16_t>(c), layout_);
  }
}

// Each picture row is converted once. Wide rows are permuted from the converted row into every
// window row that shows it; otherwise the first of those is written and the others copy it.
template <int kBytes, typename Convert>
void PictureScaler::ScaleRows(const std::uint16_t* picture, std::size_t picturePitch, PixelRect area, PixelRect target,
                              std::uint8_t* window, std::size_t windowPitch, Convert convert) const {
  const std::size_t rowBytes = static_cast<std::size_t>(target.w) * kBytes;
  // Shifted so that columns[i] belongs to window column target.x + i.
  const int* columns = sourceColumn_.data() + target.x;
  std::uint8_t* const origin = window + static_cast<std::size_t>(shown_.x + target.x) * kBytes;
  for (int sy = area.y; sy < area.y + area.h; ++sy) {
    const int rowBegin = firstRow_[sy];
    const int rowEnd = firstRow_[sy + 1];
    // No window row shows this picture row; writing it anyway would overwrite a row that belongs
    // to another.
    if (rowBegin == rowEnd) continue;
    // The pitch counts bytes, so the step to the row is made on a byte pointer.
    const auto* source = reinterpret_cast<const std::uint16_t*>(reinterpret_cast<const std::uint8_t*>(picture) +
                                                                static_cast<std::size_t>(sy) * picturePitch);
    std::uint8_t* first = origin + static_cast<std::size_t>(shown_.y + rowBegin) * windowPitch;
    if constexpr (kBytes == 4) {
      if (wide_) {
        // The pointer is set back by target.x because the columns passed are counted from the
        // shown picture's left edge, not from the target's.
        wide_->Write(source, area.x, area.x + area.w, sourceColumn_, target.x, target.x + target.w,
                     reinterpret_cast<std::uint32_t*>(first) - target.x, rowEnd - rowBegin, windowPitch);
        continue;
      }
    }
    if constexpr (kBytes == 3) {
      std::uint8_t* out = first;
      for (int i = 0; i < target.w; ++i, out += 3) {
        const std::uint32_t value = convert(source[columns[i]]);
        out[0] = static_cast<std::uint8_t>(value);
        out[1] = static_cast<std::uint8_t>(value >> 8);
        out[2] = static_cast<std::uint8_t>(value >> 16);
      }
    } else {
      using Pixel = std::conditional_t<kBytes == 2, std::uint16_t, std::uint32_t>;
      // Indexed by picture column and filled only across the area. The read below stays within
      // that part because the target's columns were derived from the same area through
      // firstColumn_.
      std::array<Pixel, kPictureWidth> converted;
      for (int x = area.x; x < area.x + area.w; ++x) converted[x] = static_cast<Pixel>(convert(source[x]));
      auto* out = reinterpret_cast<Pixel*>(first);
      for (int i = 0; i < target.w; ++i) out[i] = converted[columns[i]];
    }
    // Only rowBytes are copied, so window pixels to either side of the target are left alone.
    for (int dy = rowBegin + 1; dy < rowEnd; ++dy) {
      std::memcpy(origin + static_cast<std::size_t>(shown_.y + dy) * windowPitch, first, rowBytes);
    }
  }
}

PixelRect PictureScaler::Scale(const std::uint16_t* picture, std::size_t picturePitch, PixelRect area,
                               std::uint8_t* window, std::size_t windowPitch) const {
  // This has to come first: with averaged_ set, the tables read below are empty.
  if (averaged_) return averaged_->Scale(picture, picturePitch, area, window, windowPitch);
  area = Clip(area);
  if (area.w == 0 || area.h == 0) return {};
  const int left = firstColumn_[area.x];
  const int right = firstColumn_[area.x + area.w];
  const int top = firstRow_[area.y];
  const int bottom = firstRow_[area.y + area.h];
  if (left >= right || top >= bottom) return {};
  const PixelRect target{left, top, right - left, bottom - top};
  const std::uint32_t* colours = colours_.data();
  const auto lookUp = [colours](std::uint16_t c) { return colours[c]; };
  switch (layout_.bytesPerPixel) {
    case 2:
      if (colours_.empty()) {
        ScaleRows<2>(picture, picturePitch, area, target, window, windowPitch, [](std::uint16_t c) { return c; });
      } else {
        ScaleRows<2>(picture, picturePitch, area, target, window, windowPitch, lookUp);
      }
      break;
    case 3:
      ScaleRows<3>(picture, picturePitch, area, target, window, windowPitch, lookUp);
      break;
    // Four bytes, the only size left that Supports accepts. With wide_ set the table is empty, but
    // lookUp is then never called, as ScaleRows takes the wide path for every row.
    default:
      ScaleRows<4>(picture, picturePitch, area, target, window, windowPitch, lookUp);
      break;
  }
  return {shown_.x + left, shown_.y + top, target.w, target.h};
}
