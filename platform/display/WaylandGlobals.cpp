/*
 * Collects what the compositor announces on a private event queue: the globals, each bound
 * output's position and scale, and the pointer's track over one surface. Bind creates the object
 * and waits twice while the registry and its first objects answer. From then on the handlers run
 * only inside Dispatch or Roundtrip, on the caller's thread. They are static functions that get
 * their object back from a raw data pointer, so that object must not move while its proxy lives.
 */
#include "platform/display/WaylandGlobals.h"

#include <poll.h>

#include <algorithm>
#include <cstring>

namespace {

// The versions asked for: the oldest that has every request used.
constexpr std::uint32_t kOutputVersion = 3;  // release
constexpr std::uint32_t kSeatVersion = 5;    // release
// A surface inherits the version of the compositor object that made it, so this bound decides
// whether wl_surface_damage_buffer may be used on it.
constexpr std::uint32_t kCompositorVersion = WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION;

// Fills the listener slots of events that don't matter here. libwayland aborts the program when an
// event arrives for a null slot, so each slot needs a function of matching signature.
template <typename... Args>
void Ignored(Args...) {}

}  // namespace

std::unique_ptr<WaylandGlobals> WaylandGlobals::Bind(wl_display* display, wl_surface* surface, std::string& why) {
  std::unique_ptr<WaylandGlobals> globals(new WaylandGlobals(display, surface));
  // The globals, then what the bound ones tell at once (the outputs' scales, the seat's devices).
  globals->Roundtrip();
  // Global sends its bind requests while the first round trip is being dispatched, so their first
  // events are certain to be in only after a second one.
  globals->Roundtrip();
  if (!globals->shm_) {
    why = "the compositor offers no wl_shm";
    return nullptr;
  }
  if (!globals->compositor_ || !globals->subcompositor_) {
    why = "the compositor offers no wl_compositor or wl_subcompositor";
    return nullptr;
  }
  return globals;
}

WaylandGlobals::WaylandGlobals(wl_display* display, wl_surface* surface)
    : display_(display),
      surface_(surface),
      queue_(wl_display_create_queue(display)),
      wrapper_(wl_proxy_create_wrapper(display)) {
  // The queue is set on the wrapper, not on the display, so objects made from the display itself
  // keep their own queue. A registry moved to the queue after its creation could have events
  // dispatched elsewhere first.
  wl_proxy_set_queue(static_cast<wl_proxy*>(wrapper_.get()), queue_.get());
  // Made through the wrapper, the registry and all it binds send their events to the queue.
  registry_.reset(wl_display_get_registry(static_cast<wl_display*>(wrapper_.get())));
  // Static because libwayland keeps the pointer to the listener and does not copy it.
  static const wl_registry_listener kListener{&Global, &GlobalRemoved};
  wl_registry_add_listener(registry_.get(), &kListener, this);
}

// The display and the surface are borrowed and stay open; the display must outlive this object,
// whose handles still use it as they go.
WaylandGlobals::~WaylandGlobals() = default;

void WaylandGlobals::Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                            std::uint32_t version) {
  auto& self = *static_cast<WaylandGlobals*>(data);
  // Binding above the advertised version is a protocol error, hence the smaller of the two: a seat
  // offered at 7 is bound at 5, one offered at 3 at 3.
  const auto bind = [&](const wl_interface& kind, std::uint32_t most) {
    return wl_registry_bind(registry, name, &kind, std::min(version, most));
  };
  if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    self.shm_.reset(static_cast<wl_shm*>(bind(wl_shm_interface, 1)));
  } else if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
    self.compositor_.reset(static_cast<wl_compositor*>(bind(wl_compositor_interface, kCompositorVersion)));
  } else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0) {
    self.subcompositor_.reset(static_cast<wl_subcompositor*>(bind(wl_subcompositor_interface, 1)));
  } else if (std::strcmp(interface, wp_viewporter_interface.name) == 0) {
    self.viewporter_.reset(static_cast<wp_viewporter*>(bind(wp_viewporter_interface, 1)));
  } else if (std::strcmp(interface, wp_fractional_scale_manager_v1_interface.name) == 0) {
    self.fractionalScales_.reset(
        static_cast<wp_fractional_scale_manager_v1*>(bind(wp_fractional_scale_manager_v1_interface, 1)));
  } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= WL_OUTPUT_SCALE_SINCE_VERSION) {
    // Held by pointer so that the address given to the listener stays valid when the vector grows.
    auto output = std::make_unique<Output>();
    output->name = name;
    output->proxy.reset(static_cast<wl_output*>(bind(wl_output_interface, kOutputVersion)));
    static const wl_output_listener kListener{&OutputGeometry, &Ignored, &Ignored, &OutputScaled, &Ignored, &Ignored};
    wl_output_add_listener(output->proxy.get(), &kListener, output.get());
    self.outputs_.push_back(std::move(output));
  } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self.seat_) {
    // Only the first seat announced is bound; later ones are passed over.
    self.seat_.reset(static_cast<wl_seat*>(bind(wl_seat_interface, kSeatVersion)));
    static const wl_seat_listener kListener{&SeatCapabilities, &Ignored};
    wl_seat_add_listener(self.seat_.get(), &kListener, &self);
  }
}

// The name is the registry's number for a global, compared with the outputs alone. Erasing the
// entry also frees its proxy, so no event can reach the deleted Output.
void WaylandGlobals::GlobalRemoved(void* data, wl_registry*, std::uint32_t name) {
  auto& outputs = static_cast<WaylandGlobals*>(data)->outputs_;
  std::erase_if(outputs, [name](const std::unique_ptr<Output>& o) { return o->name == name; });
}

void WaylandGlobals::OutputGeometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                                    std::int32_t, const char*, const char*, std::int32_t) {
  auto& output = *static_cast<Output*>(data);
  output.x = x;
  output.y = y;
}

void WaylandGlobals::OutputScaled(void* data, wl_output*, std::int32_t factor) {
  // Clamped so that a scale is at least 1.
  static_cast<Output*>(data)->scale = std::max(factor, 1);
}

// Sent again whenever devices come or go, so the pointer is made once, dropped when the capability
// ends and made anew if it returns.
void WaylandGlobals::SeatCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
  auto& self = *static_cast<WaylandGlobals*>(data);
  const bool pointing = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
  if (pointing && !self.pointer_) {
    self.pointer_.reset(wl_seat_get_pointer(seat));
    static const wl_pointer_listener kListener{&PointerEntered, &PointerLeft, &PointerMoved, &Ignored, &Ignored,
                                               &Ignored,        &Ignored,     &Ignored,      &Ignored, &Ignored};
    wl_pointer_add_listener(self.pointer_.get(), &kListener, &self);
  } else if (!pointing) {
    self.pointer_.reset();
    // A released pointer sends no leave event, so the flag is cleared here.
    self.pointerOver_ = false;
  }
}

void WaylandGlobals::PointerEntered(void* data, wl_pointer*, std::uint32_t, wl_surface* surface, wl_fixed_t x,
                                    wl_fixed_t y) {
  auto& self = *static_cast<WaylandGlobals*>(data);
  // Enter events come for the client's other surfaces too, while a motion names no surface; this
  // flag tells PointerMoved whose coordinates it is getting.
  self.pointerOver_ = surface == self.surface_;
  if (self.pointerOver_) self.PointerAt({x, y});
}

void WaylandGlobals::PointerLeft(void* data, wl_pointer*, std::uint32_t, wl_surface*) {
  auto& self = *static_cast<WaylandGlobals*>(data);
  self.pointerOver_ = false;
  // Forgotten so that coming back into the same pixel does not count as a move within it.
  self.lastPosition_.reset();
}

void WaylandGlobals::PointerMoved(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  auto& self = *static_cast<WaylandGlobals*>(data);
  if (self.pointerOver_) self.PointerAt({x, y});
}

// Coordinates are in 256ths of a logical pixel. From x = 2600 to 2700, with y unchanged, both
// shift down to pixel 10 and the callback runs; on to 2830 gives pixel 11 and it does not, nor
// does an exact repeat.
void WaylandGlobals::PointerAt(FixedPoint at) {
  const WindowPoint pixel{at.x >> 8, at.y >> 8};
  const bool withinPixel =
      lastPosition_ && *lastPosition_ != at && WindowPoint{lastPosition_->x >> 8, lastPosition_->y >> 8} == pixel;
  lastPosition_ = at;
  trail_.Add(at);
  if (withinPixel && movedWithinPixel_) movedWithinPixel_(pixel);
}

void WaylandGlobals::Dispatch() {
  // Preparing to read fails while the queue still holds events, so those are handled first. Once
  // it succeeds, it must be matched by exactly one read or cancel, or other threads reading the
  // display would wait forever.
  wl_event_queue* queue = queue_.get();
  while (wl_display_prepare_read_queue(display_, queue) != 0) wl_display_dispatch_queue_pending(display_, queue);
  wl_display_flush(display_);
  pollfd readable{wl_display_get_fd(display_), POLLIN, 0};
  if (poll(&readable, 1, 0) > 0) {
    // Reads for all queues of the connection, but events of the others are only stored there for
    // their owners to dispatch.
    wl_display_read_events(display_);
  } else {
    wl_display_cancel_read(display_);
  }
  wl_display_dispatch_queue_pending(display_, queue);
}

void WaylandGlobals::Roundtrip() { wl_display_roundtrip_queue(display_, queue_.get()); }

// The corner serves as the key. With scale 1 at (0, 0) and scale 2 at (1920, 0), asking for (0, 0)
// gives 1, and a corner that matches neither gives 2.
int WaylandGlobals::OutputScale(int x, int y) const {
  int greatest = 1;
  for (const auto& output : outputs_) {
    if (output->x == x && output->y == y) return output->scale;
    greatest = std::max(greatest, output->scale);
  }
  return greatest;
}
