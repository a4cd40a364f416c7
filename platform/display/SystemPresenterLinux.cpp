/*
 * Passes each request straight to one native presenter, Wayland or X image, and returns its result
 * and reason unchanged.
 */
#include "platform/display/SystemPresenter.h"

#include "platform/display/WaylandPresenter.h"
#include "platform/display/XImagePresenter.h"

std::unique_ptr<Presenter> OpenOwnBufferPresenter(SDL_Window* window, std::string& why) {
  return WaylandPresenter::Open(window, why);
}

std::unique_ptr<Presenter> OpenSystemPresenter(SDL_Window* window, std::string& why) {
  return XImagePresenter::Open(window, why);
}
