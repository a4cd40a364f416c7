#pragma once
// What the Wayland presenter takes from the compositor beside SDL: an event queue of its own, so
// that SDL never runs its handlers nor it SDL's, the globals it binds there (shared memory,
// surfaces and subsurfaces, viewports, fractional scales, the outputs' scales, the seat), and the pointer's precise
// positions over SDL's surface.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/PointerTrail.h"
#include "platform/display/WaylandHandles.h"

class WaylandGlobals {
 public:
  // Binds them for the surface; nullptr, with the reason in `why`, without shared memory, surfaces
  // or subsurfaces.
  static std::unique_ptr<WaylandGlobals> Bind(wl_display* display, wl_surface* surface, std::string& why);
  ~WaylandGlobals();
  WaylandGlobals(const WaylandGlobals&) = delete;
  WaylandGlobals& operator=(const WaylandGlobals&) = delete;

  // Sends what was asked and handles what the compositor has sent to the queue, without waiting.
  void Dispatch();
  // Waits until the compositor has handled everything sent so far, handling what it sends back.
  void Roundtrip();

  wl_shm* Shm() const { return shm_.get(); }
  wl_compositor* Compositor() const { return compositor_.get(); }
  wl_subcompositor* Subcompositor() const { return subcompositor_.get(); }
  // Either may be missing.
  wp_viewporter* Viewporter() const { return viewporter_.get(); }
  wp_fractional_scale_manager_v1* FractionalScales() const { return fractionalScales_.get(); }
  // The integer scale of the output whose top-left corner is (x, y) in the compositor's space, or
  // with no such output the greatest of them; 1 without any.
  int OutputScale(int x, int y) const;
  // The pointer's positions over the surface, as they came.
  PointerTrail& Trail() { return trail_; }
  // Called with the whole logical pixel when the pointer moves within the one it was in.
  void OnMoveWithinPixel(std::function<void(WindowPoint)> moved) { movedWithinPixel_ = std::move(moved); }

 private:
  struct Output {
    std::uint32_t name;
    OutputPtr proxy;
    int x = 0;
    int y = 0;
    int scale = 1;
  };

  WaylandGlobals(wl_display* display, wl_surface* surface);
  static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t version);
  static void GlobalRemoved(void* data, wl_registry* registry, std::uint32_t name);
  static void OutputGeometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                             std::int32_t, const char*, const char*, std::int32_t);
  static void OutputScaled(void* data, wl_output*, std::int32_t factor);
  static void SeatCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities);
  static void PointerEntered(void* data, wl_pointer*, std::uint32_t, wl_surface* surface, wl_fixed_t x, wl_fixed_t y);
  static void PointerLeft(void* data, wl_pointer*, std::uint32_t, wl_surface* surface);
  static void PointerMoved(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y);
  // A position over the surface, from an enter or a motion.
  void PointerAt(FixedPoint at);

  wl_display* display_;
  wl_surface* surface_;
  // Declared first, so that it goes after every object on it.
  EventQueuePtr queue_;
  DisplayWrapperPtr wrapper_;
  RegistryPtr registry_;
  ShmPtr shm_;
  CompositorPtr compositor_;
  SubcompositorPtr subcompositor_;
  ViewporterPtr viewporter_;
  FractionalScaleManagerPtr fractionalScales_;
  std::vector<std::unique_ptr<Output>> outputs_;
  SeatPtr seat_;
  PointerPtr pointer_;
  bool pointerOver_ = false;
  std::optional<FixedPoint> lastPosition_;
  PointerTrail trail_;
  std::function<void(WindowPoint)> movedWithinPixel_;
};
