#pragma once
// A modal box drawn over the game's picture: a message with OK, or a prompt with one edit line,
// OK and Cancel. It only holds state and draws; while it is open the application loop has it as a
// client, hands it the player's input and has it paint over every frame.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/LoopClient.h"
#include "platform/pictures/PictureGeometry.h"
#include "platform/pictures/Surface.h"
#include "support/Point.h"

class SurfacePixels;

enum class DialogResult { Open, Ok, Cancel };

class Dialog final : public LoopClient {
 public:
  // The surface lends its face for measuring and wrapping the message; the box is laid out centred on it.
  static Dialog Message(TDirectDrawSurface& surface, std::string caption, const std::string& message);
  static Dialog Query(TDirectDrawSurface& surface, std::string caption, std::string prompt, std::string value);

  // The starting value is shown selected: typing replaces it and Backspace clears it, unless a
  // click in the edit line keeps it.
  void PointerDown(Point p);
  void PointerUp(Point p);
  void Key(DialogKey key);
  // Typed characters (UTF-8); ignored beyond kMaxValueLength characters.
  void Text(std::string_view utf8);

  DialogResult Result() const { return result_; }
  // A prompt's answer: true, with the edited text stored in value, only once it closed with OK;
  // otherwise value stays as it was.
  bool Answer(std::string& value) const;
  bool HasEditLine() const { return hasEditLine_; }
  const std::string& Value() const { return value_; }

  // Draws the box; the caret shows during the first half of every second.
  void Paint(TDirectDrawSurface& surface, std::int64_t nowMs) const;

  // As the loop's client, the box takes all of the player's input (the program placing the
  // pointer is no input) and paints itself over the frames.
  bool Input(const InputEvent& event) override;
  void PaintOver(TDirectDrawSurface& frame) const override;

  PixelRect Panel() const { return panel_; }
  PixelRect OkButton() const { return ok_; }
  // Empty for a message box.
  PixelRect CancelButton() const { return cancel_; }
  PixelRect EditBox() const { return edit_; }

  static constexpr std::size_t kMaxValueLength = 255;  // characters, not bytes
  static constexpr int kTextPoints = 10;

 private:
  enum class Button { None, Ok, Cancel };
  Dialog() = default;
  Button ButtonAt(Point p) const;
  void PaintButton(SurfacePixels& s, PixelRect r, std::string_view label, bool isDefault, bool pressed) const;
  void PaintEditLine(SurfacePixels& s, std::int64_t nowMs) const;

  std::string caption_;
  std::vector<std::string> lines_;
  bool hasEditLine_ = false;
  std::string value_;
  bool selected_ = false;
  DialogResult result_ = DialogResult::Open;
  Button pressed_ = Button::None;
  int lineHeight_ = 0;
  PixelRect panel_, ok_, cancel_, edit_;
};
