// Counts the frames a program presents, so a test or a measurement can tell its frame rate from
// outside. Loaded with LD_PRELOAD into the game; BROADSIDE_PRESENT_COUNTER names a file that this
// library maps and keeps one 64-bit count in (native byte order), bumped by every present call.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Rect;

namespace {

std::atomic<std::uint64_t>* MapCounter() {
  const char* path = std::getenv("BROADSIDE_PRESENT_COUNTER");
  if (path == nullptr) return nullptr;
  const int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  void* mapped = MAP_FAILED;
  if (ftruncate(fd, sizeof(std::uint64_t)) == 0) {
    mapped = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  close(fd);
  return mapped == MAP_FAILED ? nullptr : static_cast<std::atomic<std::uint64_t>*>(mapped);
}

std::atomic<std::uint64_t>* const counter = MapCounter();

void Count() {
  if (counter != nullptr) counter->fetch_add(1, std::memory_order_relaxed);
}

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using RenderPresentFn = void (*)(SDL_Renderer*);
using UpdateSurfaceFn = int (*)(SDL_Window*);
using UpdateRectsFn = int (*)(SDL_Window*, const SDL_Rect*, int);
using SwapFn = void (*)(SDL_Window*);

const RenderPresentFn realRenderPresent = Real<RenderPresentFn>("SDL_RenderPresent");
const UpdateSurfaceFn realUpdateSurface = Real<UpdateSurfaceFn>("SDL_UpdateWindowSurface");
const UpdateRectsFn realUpdateRects = Real<UpdateRectsFn>("SDL_UpdateWindowSurfaceRects");
const SwapFn realSwap = Real<SwapFn>("SDL_GL_SwapWindow");

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  realRenderPresent(renderer);
  Count();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  const int result = realUpdateSurface(window);
  Count();
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  const int result = realUpdateRects(window, rects, count);
  Count();
  return result;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  realSwap(window);
  Count();
}

}  // extern "C"
