/*
 * Maps each Wayland object type to the call that ends it, chosen by overload when a WaylandPtr
 * lets go. Most overloads forward to one function; outputs, seats and pointers first check the
 * version they were bound at, since an unsupported request would be a protocol error.
 */
#include "platform/display/WaylandHandles.h"

// Objects assigned to the queue must be destroyed before it.
void WaylandDeleter::operator()(wl_event_queue* queue) const { wl_event_queue_destroy(queue); }
void WaylandDeleter::operator()(wl_registry* registry) const { wl_registry_destroy(registry); }
// wl_compositor has no destroy request: only the proxy goes.
void WaylandDeleter::operator()(wl_compositor* compositor) const { wl_compositor_destroy(compositor); }
void WaylandDeleter::operator()(wl_subcompositor* subcompositor) const { wl_subcompositor_destroy(subcompositor); }
void WaylandDeleter::operator()(wl_surface* surface) const { wl_surface_destroy(surface); }
void WaylandDeleter::operator()(wl_subsurface* subsurface) const { wl_subsurface_destroy(subsurface); }
void WaylandDeleter::operator()(wl_region* region) const { wl_region_destroy(region); }
void WaylandDeleter::operator()(wl_shm* shm) const { wl_shm_destroy(shm); }
// Buffers already made from the pool stay usable, as the compositor keeps the memory until they
// are gone too.
void WaylandDeleter::operator()(wl_shm_pool* pool) const { wl_shm_pool_destroy(pool); }
void WaylandDeleter::operator()(wl_buffer* buffer) const { wl_buffer_destroy(buffer); }

// Release tells the compositor that the object is finished with; destroy frees only the client's
// proxy. An output bound at version 2 takes the second path, at 3 the first.
void WaylandDeleter::operator()(wl_output* output) const {
  if (wl_output_get_version(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
    wl_output_release(output);
  } else {
    wl_output_destroy(output);
  }
}

void WaylandDeleter::operator()(wl_seat* seat) const {
  if (wl_seat_get_version(seat) >= WL_SEAT_RELEASE_SINCE_VERSION) {
    wl_seat_release(seat);
  } else {
    wl_seat_destroy(seat);
  }
}

// A pointer has the version of its seat, and its release request came earlier than the seat's:
// with a seat at version 3 the pointer is released, though the seat itself is only destroyed.
void WaylandDeleter::operator()(wl_pointer* pointer) const {
  if (wl_pointer_get_version(pointer) >= WL_POINTER_RELEASE_SINCE_VERSION) {
    wl_pointer_release(pointer);
  } else {
    wl_pointer_destroy(pointer);
  }
}

void WaylandDeleter::operator()(wp_viewporter* viewporter) const { wp_viewporter_destroy(viewporter); }
void WaylandDeleter::operator()(wp_viewport* viewport) const { wp_viewport_destroy(viewport); }
void WaylandDeleter::operator()(wp_fractional_scale_manager_v1* manager) const {
  wp_fractional_scale_manager_v1_destroy(manager);
}
void WaylandDeleter::operator()(wp_fractional_scale_v1* scale) const { wp_fractional_scale_v1_destroy(scale); }
