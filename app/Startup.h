#pragma once
// Starting the game: the application, then its window, then showing the window, each step under
// the standard error report, so that a failure anywhere in start-up is reported like any other.
// What the window prepares without a display starts before all of them, on a thread of its own.

#include <exception>
#include <iostream>
#include <memory>
#include <utility>

#include "platform/loop/Application.h"

// Runs the game with a window of type Window (made from the application and a Window::Preload
// made first, with Show) until it ends. Returns the process's exit code: 1 when start-up failed,
// 0 otherwise.
template <typename Window>
int RunGame() {
  // Made first, so that it works while the display starts; the window reports its failure.
  typename Window::Preload preload;
  std::unique_ptr<TApplication> app;
  std::unique_ptr<Window> window;
  try {
    app = std::make_unique<TApplication>();
    window = std::make_unique<Window>(*app, std::move(preload));
    window->Show();
  } catch (const std::exception& e) {
    // Without an application there is no box to show: the report's line on stderr is all of it.
    if (app) {
      app->ShowException(e);
    } else {
      std::cerr << e.what() << std::endl;
    }
    return 1;
  }
  app->Run();
  return 0;
}
