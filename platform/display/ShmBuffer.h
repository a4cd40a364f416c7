#pragma once
// One buffer of a window's pixels in shared memory (wl_shm, XRGB8888), which the compositor reads
// from once it is attached, until it releases it. It remembers which of its rectangles are behind
// the window's latest frame, having been drawn into another buffer since.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/PixelLayout.h"
#include "platform/display/WaylandHandles.h"
#include "platform/pictures/PictureGeometry.h"

// wl_shm's XRGB8888, which every compositor takes: native-endian 32-bit pixels.
inline constexpr PixelLayout kXrgb8888Layout{4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0};

class ShmBuffer {
 public:
  // A black buffer of that size, its listener on the queue `shm` was bound on; nullptr, with the
  // reason in `why`, when the memory cannot be had.
  static std::unique_ptr<ShmBuffer> Make(wl_shm* shm, int width, int height, std::string& why);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  wl_buffer* Buffer() const { return buffer_.get(); }
  std::uint8_t* Pixels() const { return pixels_; }
  std::size_t Pitch() const { return pitch_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Between an attach and the compositor's release the buffer is the compositor's to read.
  bool Busy() const { return busy_; }
  void Attached() { busy_ = true; }

  // Another buffer took these window pixels in a frame this one did not show.
  void MissedFrame(const std::vector<PixelRect>& written);
  // Copies what this buffer missed from `latest`, the buffer of the latest frame (nullptr: there
  // is none yet, and the frame is drawn whole), and forgets it. A new buffer has missed everything.
  void CatchUp(const ShmBuffer* latest);

 private:
  ShmBuffer(BufferPtr buffer, std::uint8_t* pixels, std::size_t bytes, int width, int height);
  static void Released(void* data, wl_buffer* buffer);

  BufferPtr buffer_;
  std::uint8_t* pixels_;
  std::size_t bytes_;
  std::size_t pitch_;
  int width_;
  int height_;
  bool busy_ = false;
  // Behind in these rectangles, or everywhere.
  std::vector<PixelRect> stale_;
  bool wholeStale_ = true;
};
