#pragma once
// How a finished picture reaches the window: one of the presenters, chosen once at start-up. Each
// frame presented makes exactly one present call to SDL, so frames can be counted from outside;
// the X image presenter and the Wayland presenter, which write the window's pixels themselves,
// make none.

#include <optional>
#include <string>

#include "platform/SdlHandles.h"
#include "platform/pictures/PictureDamage.h"
#include "platform/pictures/PictureGeometry.h"

class Presenter {
 public:
  virtual ~Presenter() = default;

  // Shows the 800 by 600 RGB565 picture scaled to fit the window, between black bars. It differs
  // from the picture presented last only within `damage`.
  virtual void Present(SDL_Surface* picture, const PictureDamage& damage) = 0;
  // The window's contents were lost (exposed, resized): the next Present redraws all of it.
  virtual void Redraw() = 0;
  // Shows the frame presented last again, whole, for a window uncovered while no frames come.
  virtual void ShowAgain() = 0;
  // Whether Present waits for the vertical blank, as a renderer with vsync does.
  virtual bool WaitsForVerticalBlank() const = 0;
  // What presents, in a few words, for the start-up line on stderr.
  virtual std::string Describe() const = 0;
  // The picture pixel under a pointer position in the window's coordinates, for a presenter that
  // shows the picture in pixels of its own rather than the window's; nullopt for the others.
  virtual std::optional<Point> PictureAt(WindowPoint) const { return std::nullopt; }
};
