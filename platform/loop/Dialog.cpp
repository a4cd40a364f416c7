/*
 * Lays out, paints and answers a modal box held as plain state. Message and Query measure the text
 * and fix the rectangles once, so hit testing and painting work from the same geometry. Input
 * routes pointer, key and text events to the methods that change the value, the pressed button or
 * the result, and the paint methods only read them. The loop running the box waits for the result
 * to leave Open, after which Answer hands out the edited text if it was OK. Text is handled as
 * UTF-8, and cuts and edits fall between whole characters.
 */
#include "platform/loop/Dialog.h"

#include <algorithm>

#include "platform/pictures/SurfacePixels.h"

namespace {

constexpr int kBorder = 3;
constexpr int kCaptionHeight = 22;
constexpr int kMargin = 20;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 10;
constexpr int kEditHeight = 24;
constexpr int kShadowOffset = 5;
constexpr int kMessageWidth = 480;
constexpr int kQueryWidth = 420;
constexpr std::size_t kMaxMessageLines = 12;
// More than twelve lines of the box can hold; the rest is cut before anything is measured.
constexpr std::size_t kMostMessageBytes = 1024;
constexpr std::int64_t kCaretBlinkMs = 500;

constexpr std::uint32_t kTextColour = 0x000000;
constexpr std::uint32_t kCaptionTextColour = 0xFFFFFF;

std::uint16_t Colour(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return TDirectDrawSurface::Rgb565(r, g, b); }

// UTF-8 continuation bytes have the form 10xxxxxx; é, stored as C3 A9, has one.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Byte length of the longest prefix of s that is whole characters and fits in width (at least one character).
std::size_t FittingPrefix(TextRenderer& text, std::string_view s, int width) {
  std::size_t best = 0;
  for (std::size_t end = 1; end <= s.size(); ++end) {
    if (end < s.size() && IsContinuationByte(s[end])) continue;
    // The first character is accepted unmeasured, since a cut of 0 would leave Wrap's breaking
    // loop with the same line for ever.
    if (best != 0 && text.Measure(s.substr(0, end), Dialog::kTextPoints).width > width) break;
    best = end;
  }
  return best;
}

// Whole characters of s, at most `most` bytes of them.
std::string_view WholeCharacters(std::string_view s, std::size_t most) {
  if (s.size() <= most) return s;
  // s[end] is the first byte left out, so stepping back while it is a continuation byte keeps a
  // character whole: at most 4 bytes of "abcé" give "abc".
  std::size_t end = most;
  while (end > 0 && IsContinuationByte(s[end])) --end;
  return s.substr(0, end);
}

// Wrapping stops one line past the cap, which is all it takes to know that the text goes on.
std::vector<std::string> Wrap(TextRenderer& text, std::string_view whole, int width) {
  const std::string_view message = WholeCharacters(whole, kMostMessageBytes);
  std::vector<std::string> lines;
  const auto full = [&lines] { return lines.size() > kMaxMessageLines; };
  std::size_t start = 0;
  // The <= lets an empty text, or one ending in a newline, yield an empty last line, so lines is
  // never empty and back() below is valid.
  while (start <= message.size() && !full()) {
    const std::size_t end = std::min(message.find('\n', start), message.size());
    const std::string_view paragraph = message.substr(start, end - start);
    std::string line;
    std::size_t pos = 0;
    while (pos <= paragraph.size() && !full()) {
      const std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
      const std::string word(paragraph.substr(pos, space - pos));
      // An empty line takes the word without a space before it, so spaces that open a paragraph
      // are dropped.
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (text.Measure(candidate, Dialog::kTextPoints).width <= width) {
        line = candidate;
      } else {
        if (!line.empty()) lines.push_back(line);
        line = word;
        // A word wider than the box is broken where it reaches the edge.
        while (!full() && text.Measure(line, Dialog::kTextPoints).width > width) {
          const std::size_t cut = FittingPrefix(text, line, width);
          lines.push_back(line.substr(0, cut));
          line.erase(0, cut);
        }
      }
      pos = space + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  if (lines.size() > kMaxMessageLines) {
    lines.resize(kMaxMessageLines);
    lines.back() += " ...";
  } else if (message.size() < whole.size()) {
    // The text stayed within the line cap but had been cut at kMostMessageBytes, so it is marked
    // as well.
    lines.back() += " ...";
  }
  return lines;
}

// The bottom and right edges are drawn last and so own the two corners they share with the left
// and top ones.
void Bevel(SurfacePixels& s, PixelRect r, std::uint16_t topLeft, std::uint16_t bottomRight) {
  s.FillRect(r.x, r.y, r.w, 1, topLeft);
  s.FillRect(r.x, r.y, 1, r.h, topLeft);
  s.FillRect(r.x, r.y + r.h - 1, r.w, 1, bottomRight);
  s.FillRect(r.x + r.w - 1, r.y, 1, r.h, bottomRight);
}

PixelRect Inset(PixelRect r, int by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

// Writes text clipped to a rectangle.
void ClippedText(SurfacePixels& s, PixelRect clip, int x, int y, std::string_view line, std::uint32_t colour) {
  SDL_Surface* pixels = s.Pixels();
  SDL_Rect old;
  // The surface also serves the rest of the frame, so its clip rectangle is saved here and put
  // back after drawing.
  SDL_GetClipRect(pixels, &old);
  const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
  SDL_SetClipRect(pixels, &rect);
  s.Text().Draw(pixels, x, y, line, Dialog::kTextPoints, colour);
  SDL_SetClipRect(pixels, &old);
}

}  // namespace

Dialog Dialog::Message(TDirectDrawSurface& surface, std::string caption, const std::string& message) {
  TextRenderer& text = surface.impl().Text();
  Dialog d;
  d.caption_ = std::move(caption);
  d.lineHeight_ = text.LineHeight(kTextPoints);
  // 480 less two margins of 20 leaves 440 pixels, the same width Paint clips the lines to.
  d.lines_ = Wrap(text, message, kMessageWidth - 2 * kMargin);
  const int textHeight = static_cast<int>(d.lines_.size()) * d.lineHeight_;
  // The fixed parts add up to 102, so three lines of 15 pixels give 147. The 16 above the text is
  // repeated in Paint and the 14 below the button in ok_, and they must change together.
  const int height = kBorder + kCaptionHeight + 16 + textHeight + 18 + kButtonHeight + 14 + kBorder;
  d.panel_ = {(surface.Width() - kMessageWidth) / 2, (surface.Height() - height) / 2, kMessageWidth, height};
  d.ok_ = {d.panel_.x + (kMessageWidth - kButtonWidth) / 2, d.panel_.y + height - kBorder - 14 - kButtonHeight,
           kButtonWidth, kButtonHeight};
  return d;
}

Dialog Dialog::Query(TDirectDrawSurface& surface, std::string caption, std::string prompt, std::string value) {
  Dialog d;
  d.caption_ = std::move(caption);
  d.lineHeight_ = surface.impl().Text().LineHeight(kTextPoints);
  d.lines_ = {std::move(prompt)};
  // This flag makes the box a prompt: hit testing, editing and painting all test it.
  d.hasEditLine_ = true;
  d.value_ = std::move(value);
  d.selected_ = !d.value_.empty();
  // With a line height of 15 this is 141: counted from the panel's top, the edit line starts at 58
  // and the buttons run from 98 to 124, leaving 14 and the border. The 12 above the prompt is
  // repeated in Paint.
  const int height =
      kBorder + kCaptionHeight + 12 + d.lineHeight_ + 6 + kEditHeight + 16 + kButtonHeight + 14 + kBorder;
  d.panel_ = {(surface.Width() - kQueryWidth) / 2, (surface.Height() - height) / 2, kQueryWidth, height};
  d.edit_ = {d.panel_.x + kMargin, d.panel_.y + kBorder + kCaptionHeight + 12 + d.lineHeight_ + 6,
             kQueryWidth - 2 * kMargin, kEditHeight};
  const int buttonY = d.edit_.y + kEditHeight + 16;
  // The buttons are placed from the right edge: on a surface 800 wide the panel starts at 190,
  // Cancel at 502 and OK at 404.
  d.cancel_ = {d.panel_.x + kQueryWidth - kMargin - kButtonWidth, buttonY, kButtonWidth, kButtonHeight};
  d.ok_ = {d.cancel_.x - kButtonGap - kButtonWidth, buttonY, kButtonWidth, kButtonHeight};
  return d;
}

Dialog::Button Dialog::ButtonAt(Point p) const {
  if (ok_.Contains(p)) return Button::Ok;
  if (hasEditLine_ && cancel_.Contains(p)) return Button::Cancel;
  return Button::None;
}

bool Dialog::Answer(std::string& value) const {
  if (result_ != DialogResult::Ok) return false;
  value = value_;
  return true;
}

// Only notes the button; nothing is decided before PointerUp. The button is painted sunken until
// then, even if the pointer moves off it.
void Dialog::PointerDown(Point p) {
  pressed_ = ButtonAt(p);
  if (hasEditLine_ && edit_.Contains(p)) selected_ = false;
}

void Dialog::PointerUp(Point p) {
  // A button acts when the press and the release both land on it.
  const Button released = ButtonAt(p);
  if (released != Button::None && released == pressed_) {
    result_ = released == Button::Ok ? DialogResult::Ok : DialogResult::Cancel;
  }
  // Cleared whether or not the button acted, so a later release without a press of its own matches
  // nothing.
  pressed_ = Button::None;
}

void Dialog::Key(DialogKey key) {
  switch (key) {
    case DialogKey::Enter:
      // Closing only sets the result; the box stays attached until RunModal's loop sees it.
      result_ = DialogResult::Ok;
      break;
    case DialogKey::Escape:
      result_ = DialogResult::Cancel;
      break;
    case DialogKey::Backspace:
      // A selected value goes as a whole, and the empty test below then ends the case before
      // anything more is removed.
      if (selected_) {
        value_.clear();
        selected_ = false;
      }
      if (!hasEditLine_ || value_.empty()) break;
      while (!value_.empty() && IsContinuationByte(value_.back())) value_.pop_back();
      // The loop above took the continuation bytes and this takes the lead byte: "aé" loses A9,
      // then C3, and "a" stays.
      if (!value_.empty()) value_.pop_back();
      break;
  }
}

void Dialog::Text(std::string_view utf8) {
  if (!hasEditLine_ || utf8.empty()) return;
  // Cleared before the room is counted, so text typed over a full value has the whole limit to
  // itself.
  if (selected_) {
    value_.clear();
    selected_ = false;
  }
  const std::size_t length = CodePoints(value_);
  // A value of 253 characters leaves room for 2, so of five typed ones the first two are added.
  // The comparison keeps the unsigned subtraction from wrapping when the starting value is already
  // longer than the limit.
  std::size_t room = length < kMaxValueLength ? kMaxValueLength - length : 0;
  std::size_t end = 0;
  while (end < utf8.size()) {
    std::size_t next = end + 1;
    while (next < utf8.size() && IsContinuationByte(utf8[next])) ++next;
    if (room == 0) break;
    --room;
    end = next;
  }
  value_.append(utf8.substr(0, end));
}

bool Dialog::Input(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerMoved:
      // Taken although it changes nothing, so that older clients do not react to the pointer
      // behind the box.
      return true;
    case Kind::PointerPressed:
      PointerDown(event.at);
      return true;
    case Kind::PointerReleased:
      PointerUp(event.at);
      return true;
    case Kind::PointerPlaced:
      return false;
    case Kind::Key:
      Key(event.key);
      return true;
    case Kind::Text:
      Text(event.text);
      return true;
  }
  return false;
}

void Dialog::PaintButton(SurfacePixels& s, PixelRect r, std::string_view label, bool isDefault, bool pressed) const {
  const auto light = Colour(255, 255, 255), shadow = Colour(128, 128, 128), dark = Colour(64, 64, 64);
  s.FillRect(r.x, r.y, r.w, r.h, Colour(212, 208, 200));
  PixelRect face = r;
  if (isDefault) {
    Bevel(s, r, Colour(0, 0, 0), Colour(0, 0, 0));
    // The default button gives its outermost pixel to the black frame, so its bevel moves in by
    // one.
    face = Inset(r, 1);
  }
  if (pressed) {
    Bevel(s, face, shadow, shadow);
  } else {
    Bevel(s, face, light, dark);
    Bevel(s, Inset(face, 1), Colour(212, 208, 200), shadow);
  }
  const TextExtent size = s.Text().Measure(label, kTextPoints);
  const int shift = pressed ? 1 : 0;
  s.Text().Draw(s.Pixels(), r.x + (r.w - size.width) / 2 + shift, r.y + (r.h - size.height) / 2 + shift, label,
                kTextPoints, kTextColour);
}

void Dialog::PaintEditLine(SurfacePixels& s, std::int64_t nowMs) const {
  const auto face = Colour(212, 208, 200), light = Colour(255, 255, 255), shadow = Colour(128, 128, 128),
             dark = Colour(64, 64, 64);
  s.FillRect(edit_.x, edit_.y, edit_.w, edit_.h, light);
  Bevel(s, edit_, shadow, light);
  Bevel(s, Inset(edit_, 1), dark, face);
  // Four pixels clear the two bevel rings and a gap, which leaves 372 of the 380 for text.
  const PixelRect inner = Inset(edit_, 4);
  // A value wider than the box scrolls so that its end and the caret stay in view.
  const int width = s.Text().Measure(value_, kTextPoints).width;
  // The extra 2 keep a place for the caret: a value 400 wide shifts left by 30, ends at 370 of the
  // 372, and the caret is drawn there.
  const int x = inner.x - std::max(0, width + 2 - inner.w);
  const int textY = edit_.y + (edit_.h - lineHeight_) / 2;
  if (selected_) {
    // Limited to the inner box by hand, as the clip rectangle is set only inside ClippedText.
    const PixelRect highlight{std::max(x, inner.x), textY, std::min(width, inner.w), lineHeight_};
    s.FillRect(highlight.x, highlight.y, highlight.w, highlight.h, Colour(10, 36, 106));
  }
  ClippedText(s, inner, x, textY, value_, selected_ ? kCaptionTextColour : kTextColour);
  // The division numbers the half seconds and the even ones show the caret: 1400 ms falls in
  // number 2, 1600 ms in number 3.
  if ((nowMs / kCaretBlinkMs) % 2 == 0) {
    const int caretX = std::min(x + width, inner.x + inner.w - 1);
    s.FillRect(caretX, textY + 1, 1, lineHeight_ - 2, Colour(0, 0, 0));
  }
}

void Dialog::Paint(TDirectDrawSurface& surface, std::int64_t nowMs) const {
  const auto face = Colour(212, 208, 200), light = Colour(255, 255, 255), shadow = Colour(128, 128, 128),
             dark = Colour(64, 64, 64);
  SurfacePixels& s = surface.impl();

  // Painting goes from back to front: the panel covers all of the shadow but a strip at the right
  // and the bottom.
  s.FillRect(panel_.x + kShadowOffset, panel_.y + kShadowOffset, panel_.w, panel_.h, Colour(24, 24, 24));
  s.FillRect(panel_.x, panel_.y, panel_.w, panel_.h, face);
  // Three rings of one pixel fill kBorder, and the caption bar starts just inside them.
  Bevel(s, panel_, face, Colour(0, 0, 0));
  Bevel(s, Inset(panel_, 1), light, dark);
  Bevel(s, Inset(panel_, 2), face, shadow);

  const PixelRect bar{panel_.x + kBorder, panel_.y + kBorder, panel_.w - 2 * kBorder, kCaptionHeight};
  s.FillRect(bar.x, bar.y, bar.w, bar.h, Colour(10, 36, 106));
  ClippedText(s, Inset(bar, 2), bar.x + 8, bar.y + (bar.h - lineHeight_) / 2, caption_, kCaptionTextColour);

  const PixelRect body{panel_.x + kMargin, panel_.y, panel_.w - 2 * kMargin, panel_.h};
  int y = bar.y + bar.h + (hasEditLine_ ? 12 : 16);
  // A message was wrapped to the body's width but a prompt was not, so the clip is what keeps a
  // long prompt inside the panel.
  for (const std::string& line : lines_) {
    ClippedText(s, body, body.x, y, line, kTextColour);
    y += lineHeight_;
  }

  if (hasEditLine_) {
    PaintEditLine(s, nowMs);
    PaintButton(s, cancel_, "Cancel", false, pressed_ == Button::Cancel);
  }
  PaintButton(s, ok_, "OK", true, pressed_ == Button::Ok);
}

// The 64-bit tick count does not wrap after some 49 days, as SDL's 32-bit one does.
void Dialog::PaintOver(TDirectDrawSurface& frame) const { Paint(frame, static_cast<std::int64_t>(SDL_GetTicks64())); }
