/*
 * Shrinks the picture by area averaging in whole numbers. The constructor works out, for each
 * axis, which picture pixels a window pixel covers and with what weights, and tabulates the
 * window's channel values. Scale then only looks up, multiplies and sums, changing none of that
 * state. It widens the changed area to whole window pixels and averages each over its full cover,
 * so a partial update gives the same pixels as a full one.
 */
#include "platform/display/PictureAverager.h"

#include <algorithm>
#include <bit>

#include "platform/display/PictureScaler.h"

namespace {

// The weights of one window pixel, a row's times a column's, add up to this.
constexpr std::uint64_t kWeightTotal = static_cast<std::uint64_t>(kPictureWidth) * kPictureHeight;

// The channel's values in the mask's own width, as ConvertRgb565 gives them.
std::vector<std::uint32_t> ChannelValues(int bits, std::uint32_t mask, int sourceShift) {
  std::vector<std::uint32_t> values(std::size_t{1} << bits);
  // With the other masks and alpha zero, the converted pixel holds this channel alone, and the
  // shift below brings it down to bit 0.
  const PixelLayout alone{4, sourceShift == 11 ? mask : 0, sourceShift == 5 ? mask : 0, sourceShift == 0 ? mask : 0, 0};
  for (std::uint32_t v = 0; v < values.size(); ++v) {
    values[v] = ConvertRgb565(static_cast<std::uint16_t>(v << sourceShift), alone) >> std::countr_zero(mask);
  }
  return values;
}

void Store(std::uint8_t* at, int bytes, std::uint32_t value) {
  switch (bytes) {
    case 2:
      *reinterpret_cast<std::uint16_t*>(at) = static_cast<std::uint16_t>(value);
      break;
    case 3:
      at[0] = static_cast<std::uint8_t>(value);
      at[1] = static_cast<std::uint8_t>(value >> 8);
      at[2] = static_cast<std::uint8_t>(value >> 16);
      break;
    default:
      *reinterpret_cast<std::uint32_t*>(at) = value;
      break;
  }
}

}  // namespace

// With 720 window pixels for 800 picture pixels, window pixel 0 spans 0 to 800 in units of 1/720:
// picture pixel 0 weighs 720 and pixel 1 weighs 80. Window pixel 1 spans 800 to 1600, giving pixel
// 1 the remaining 640 and pixel 2 160. Each window pixel's weights add up to `size`.
PictureAverager::Axis PictureAverager::Along(int shown, int size) {
  // Window pixel i covers picture span [i size / shown, (i + 1) size / shown); in units of
  // 1 / shown of a picture pixel, both ends are whole and each weight is the overlap.
  Axis axis;
  axis.shown = shown;
  axis.size = size;
  for (int i = 0; i < shown; ++i) {
    const long long begin = static_cast<long long>(i) * size;
    const long long end = begin + size;
    const int first = static_cast<int>(begin / shown);
    // The end is exclusive, hence the 1 taken off: the last of 720 window pixels ends at 576000,
    // and 576000 / 720 would name picture pixel 800, one past the edge.
    const int last = static_cast<int>((end - 1) / shown);
    // The cover stores an index, taken before its weights are pushed, because a pointer would
    // dangle when the vector grows.
    axis.covers.push_back({first, last - first + 1, axis.weights.size()});
    for (int p = first; p <= last; ++p) {
      const long long from = std::max(begin, static_cast<long long>(p) * shown);
      const long long to = std::min(end, static_cast<long long>(p + 1) * shown);
      axis.weights.push_back(static_cast<std::uint32_t>(to - from));
    }
  }
  return axis;
}

// Rounds down, and End rounds up, so window pixels that are only partly affected are included. At
// 720 for 800, picture pixel 1 alone gives Begin 720 / 800 = 0 and End (1440 + 799) / 800 = 2:
// window pixels 0 and 1.
int PictureAverager::Axis::Begin(int from) const {
  return static_cast<int>(static_cast<long long>(from) * shown / size);
}

int PictureAverager::Axis::End(int to) const {
  return static_cast<int>((static_cast<long long>(to) * shown + size - 1) / size);
}

PictureAverager::PictureAverager(const PixelLayout& layout, PixelRect shown)
    : layout_(layout),
      shown_(shown),
      columns_(Along(shown.w, kPictureWidth)),
      rows_(Along(shown.h, kPictureHeight)),
      red_(ChannelValues(5, layout.red, 11)),
      green_(ChannelValues(6, layout.green, 5)),
      blue_(ChannelValues(5, layout.blue, 0)),
      redShift_(std::countr_zero(layout.red)),
      greenShift_(std::countr_zero(layout.green)),
      blueShift_(std::countr_zero(layout.blue)) {}

PixelRect PictureAverager::Scale(const std::uint16_t* picture, std::size_t picturePitch, PixelRect area,
                                 std::uint8_t* window, std::size_t windowPitch) const {
  // Clipping to the picture keeps the indices into the covers in range; an area with nothing left
  // writes nothing and returns an empty rectangle.
  const int left = std::max(area.x, 0);
  const int top = std::max(area.y, 0);
  const int right = std::min(area.x + std::max(area.w, 0), kPictureWidth);
  const int bottom = std::min(area.y + std::max(area.h, 0), kPictureHeight);
  if (left >= right || top >= bottom) return {};
  const PixelRect target{columns_.Begin(left), rows_.Begin(top), 0, 0};
  const int targetRight = columns_.End(right);
  const int targetBottom = rows_.End(bottom);
  const int bytes = layout_.bytesPerPixel;
  for (int wy = target.y; wy < targetBottom; ++wy) {
    const Cover& down = rows_.covers[wy];
    // Covers count from the corner of the shown picture, so its offset in the window is added only
    // here and in the returned rectangle.
    std::uint8_t* out = window + static_cast<std::size_t>(shown_.y + wy) * windowPitch +
                        static_cast<std::size_t>(shown_.x + target.x) * bytes;
    for (int wx = target.x; wx < targetRight; ++wx, out += bytes) {
      const Cover& across = columns_.covers[wx];
      std::uint64_t r = 0, g = 0, b = 0;
      for (int j = 0; j < down.count; ++j) {
        const auto* row = reinterpret_cast<const std::uint16_t*>(
            reinterpret_cast<const std::uint8_t*>(picture) + static_cast<std::size_t>(down.first + j) * picturePitch);
        const std::uint64_t rowWeight = rows_.weights[down.weights + j];
        for (int i = 0; i < across.count; ++i) {
          const std::uint16_t c = row[across.first + i];
          // Over one window pixel these products add up to 800 * 600 = 480000, the divisor used
          // below.
          const std::uint64_t weight = rowWeight * columns_.weights[across.weights + i];
          r += weight * red_[c >> 11];
          g += weight * green_[(c >> 5) & 0x3F];
          b += weight * blue_[c & 0x1F];
        }
      }
      const auto mean = [](std::uint64_t sum) {
        // Adding half the divisor rounds to nearest. At 400x300 each window pixel covers four
        // picture pixels of weight 120000; a single one at 255 among zeros gives 30600000 / 480000
        // = 63.75, stored as 64. A mean cannot exceed the largest value averaged, so no channel
        // spills into its neighbour.
        return static_cast<std::uint32_t>((sum + kWeightTotal / 2) / kWeightTotal);
      };
      Store(out, bytes, mean(r) << redShift_ | mean(g) << greenShift_ | mean(b) << blueShift_ | layout_.alpha);
    }
  }
  return {shown_.x + target.x, shown_.y + target.y, targetRight - target.x, targetBottom - target.y};
}
