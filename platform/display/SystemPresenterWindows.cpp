/*
 * Refuses both requests without looking at the window, setting the reason and returning a null
 * presenter.
 */
#include "platform/display/SystemPresenter.h"

std::unique_ptr<Presenter> OpenOwnBufferPresenter(SDL_Window*, std::string& why) {
  why = "no buffers of the game's own on Windows";
  return nullptr;
}

std::unique_ptr<Presenter> OpenSystemPresenter(SDL_Window*, std::string& why) {
  why = "no presenter of the system's own on Windows";
  return nullptr;
}
