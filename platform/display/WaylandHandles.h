#pragma once
// Owning handles for the Wayland objects the Wayland presenter makes beside SDL's, each freed
// exactly once with its own destroy request (or release, where the object's version has one).

#include <wayland-client.h>

#include <memory>

#include "fractional-scale-v1-client-protocol.h"
#include "viewporter-client-protocol.h"

// Defined out of line: the protocols' own functions are local to each file that includes them.
struct WaylandDeleter {
  void operator()(wl_event_queue* queue) const;
  void operator()(wl_registry* registry) const;
  void operator()(wl_compositor* compositor) const;
  void operator()(wl_subcompositor* subcompositor) const;
  void operator()(wl_surface* surface) const;
  void operator()(wl_subsurface* subsurface) const;
  void operator()(wl_region* region) const;
  void operator()(wl_shm* shm) const;
  void operator()(wl_shm_pool* pool) const;
  void operator()(wl_buffer* buffer) const;
  void operator()(wl_output* output) const;
  void operator()(wl_seat* seat) const;
  void operator()(wl_pointer* pointer) const;
  void operator()(wp_viewporter* viewporter) const;
  void operator()(wp_viewport* viewport) const;
  void operator()(wp_fractional_scale_manager_v1* manager) const;
  void operator()(wp_fractional_scale_v1* scale) const;
};

template <typename T>
using WaylandPtr = std::unique_ptr<T, WaylandDeleter>;

using EventQueuePtr = WaylandPtr<wl_event_queue>;
using RegistryPtr = WaylandPtr<wl_registry>;
using CompositorPtr = WaylandPtr<wl_compositor>;
using SubcompositorPtr = WaylandPtr<wl_subcompositor>;
using WlSurfacePtr = WaylandPtr<wl_surface>;
using SubsurfacePtr = WaylandPtr<wl_subsurface>;
using RegionPtr = WaylandPtr<wl_region>;
using ShmPtr = WaylandPtr<wl_shm>;
using ShmPoolPtr = WaylandPtr<wl_shm_pool>;
using BufferPtr = WaylandPtr<wl_buffer>;
using OutputPtr = WaylandPtr<wl_output>;
using SeatPtr = WaylandPtr<wl_seat>;
using PointerPtr = WaylandPtr<wl_pointer>;
using ViewporterPtr = WaylandPtr<wp_viewporter>;
using ViewportPtr = WaylandPtr<wp_viewport>;
using FractionalScaleManagerPtr = WaylandPtr<wp_fractional_scale_manager_v1>;
using FractionalScalePtr = WaylandPtr<wp_fractional_scale_v1>;

// A proxy of the display that sends on the presenter's own queue.
struct DisplayWrapperDeleter {
  void operator()(void* wrapper) const { wl_proxy_wrapper_destroy(wrapper); }
};
using DisplayWrapperPtr = std::unique_ptr<void, DisplayWrapperDeleter>;
