/*
 * Creates, tracks and refreshes a frame buffer shared with the compositor. Attaching marks it busy
 * and the release event clears that. While other buffers take frames, MissedFrame gathers what
 * this one lacks, and CatchUp copies it from the latest buffer before drawing goes on.
 */
#include "platform/display/ShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// More missed rectangles than this are caught up as the whole buffer.
constexpr std::size_t kMostStale = 32;

}  // namespace

std::unique_ptr<ShmBuffer> ShmBuffer::Make(wl_shm* shm, int width, int height, std::string& why) {
  const std::size_t pitch = static_cast<std::size_t>(width) * 4;
  const std::size_t bytes = pitch * static_cast<std::size_t>(height);
  const int fd = memfd_create("broadside-frame", MFD_CLOEXEC);
  if (fd < 0) {
    why = std::string("no shared memory for a frame: ") + std::strerror(errno);
    return nullptr;
  }
  // A new file reads as zeros: a black frame.
  void* mapped = ftruncate(fd, static_cast<off_t>(bytes)) == 0
                     ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                     : MAP_FAILED;
  if (mapped == MAP_FAILED) {
    // The message is built before close, which could change errno.
    why = "no " + std::to_string(bytes) + " bytes of shared memory for a frame: " + std::strerror(errno);
    close(fd);
    return nullptr;
  }
  // The buffer keeps the pool's memory; the compositor has the file by now.
  const ShmPoolPtr pool(wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(bytes)));
  close(fd);
  BufferPtr buffer(wl_shm_pool_create_buffer(pool.get(), 0, width, height, static_cast<std::int32_t>(pitch),
                                             WL_SHM_FORMAT_XRGB8888));
  std::unique_ptr<ShmBuffer> made(
      new ShmBuffer(std::move(buffer), static_cast<std::uint8_t*>(mapped), bytes, width, height));
  static const wl_buffer_listener kListener{&Released};
  // The listener keeps a raw pointer to the object, which therefore must stay at one address; it
  // lives on the heap and cannot be copied.
  wl_buffer_add_listener(made->Buffer(), &kListener, made.get());
  return made;
}

ShmBuffer::ShmBuffer(BufferPtr buffer, std::uint8_t* pixels, std::size_t bytes, int width, int height)
    : buffer_(std::move(buffer)),
      pixels_(pixels),
      bytes_(bytes),
      pitch_(static_cast<std::size_t>(width) * 4),
      width_(width),
      height_(height) {}

ShmBuffer::~ShmBuffer() {
  buffer_.reset();
  munmap(pixels_, bytes_);
}

void ShmBuffer::Released(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy_ = false; }

void ShmBuffer::MissedFrame(const std::vector<PixelRect>& written) {
  if (wholeStale_) return;
  stale_.insert(stale_.end(), written.begin(), written.end());
  // The 33rd rectangle drops the list and marks everything stale, which bounds its growth while
  // the buffer goes unused.
  if (stale_.size() > kMostStale) {
    stale_.clear();
    wholeStale_ = true;
  }
}

void ShmBuffer::CatchUp(const ShmBuffer* latest) {
  const auto copy = [&](const PixelRect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      // One offset serves both buffers, so they must have the same width and height.
      const std::size_t at = static_cast<std::size_t>(y) * pitch_ + static_cast<std::size_t>(r.x) * 4;
      std::memcpy(pixels_ + at, latest->pixels_ + at, static_cast<std::size_t>(r.w) * 4);
    }
  };
  // With no latest buffer, or when this is the latest, there is nothing to copy, yet the marks are
  // still cleared.
  if (latest != nullptr && latest != this) {
    if (wholeStale_) {
      copy({0, 0, width_, height_});
    } else {
      for (const PixelRect& r : stale_) copy(r);
    }
  }
  stale_.clear();
  wholeStale_ = false;
}
