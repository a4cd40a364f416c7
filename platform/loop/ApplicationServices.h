#pragma once
// What the game's pointer handlers ask of the application, and nothing more: the modal text
// prompt, dropping the clicks that follow a change of screen, and ending the program. The pointer
// position is not asked for: it comes with each event.

#include <string>

class ApplicationServices {
 public:
  // The modal text prompt (see TApplication::InputQuery): true when closed with OK.
  virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;
  // A press that comes soon after is dropped (see TApplication::SettleClicks).
  virtual void SettleClicks() = 0;
  // Ends the program once the current pass is done.
  virtual void Terminate() = 0;

 protected:
  ~ApplicationServices() = default;
};
