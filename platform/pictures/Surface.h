#pragma once
// The display's 800 by 600 drawing surface, 16 bits per pixel (RGB565), and its text canvas.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/pictures/PictureDamage.h"

// Colours as the toolkit writes them: 0x00BBGGRR.
constexpr std::uint32_t clBlack = 0x000000;
constexpr std::uint32_t clWhite = 0xFFFFFF;

class SurfacePixels;

enum class TBrushStyle { bsSolid, bsClear };
using enum TBrushStyle;

class TDirectDrawSurface;

// The text canvas lent by a surface. Font.Size is in points at 96 dpi (10 points: about 13 pixels);
// the face is the default plain sans-serif. Release gives the canvas back.
class TCanvas {
 public:
  struct BrushSettings {
    TBrushStyle Style = bsSolid;
    std::uint32_t Color = clWhite;
  } Brush;
  struct FontSettings {
    std::uint32_t Color = clBlack;
    int Size = 8;
  } Font;

  // Writes text with its top-left corner at (x, y).
  void TextOut(int x, int y, const std::string& text);
  void Release();

 private:
  friend class TDirectDrawSurface;
  explicit TCanvas(TDirectDrawSurface& surface) : surface_(surface) {}
  TDirectDrawSurface& surface_;
};

class TDirectDrawSurface {
 public:
  TDirectDrawSurface(int width, int height);
  ~TDirectDrawSurface();
  TDirectDrawSurface(const TDirectDrawSurface&) = delete;
  TDirectDrawSurface& operator=(const TDirectDrawSurface&) = delete;

  int Width() const;
  int Height() const;
  void Fill(std::uint16_t colour);
  // The 16-bit value at (x, y); 0 outside the surface.
  std::uint16_t Pixel(int x, int y) const;
  // 24-bit colour to this surface's 16-bit value.
  static std::uint16_t Rgb565(std::uint8_t r, std::uint8_t g, std::uint8_t b);

  TCanvas& Canvas();

  // Does every draw recorded and returns where the pixels changed since the last call (the first
  // time: everything).
  PictureDamage TakeDamage();
  // The next read draws the frame whole, as on a new surface.
  void DrawWholeNext();

 private:
  // The platform's own drawing code works on the pixels behind it.
  friend class TCanvas;
  friend class TDXDraw;
  friend class TPictureCollectionItem;
  friend class Dialog;
  SurfacePixels& impl() { return *impl_; }

  std::unique_ptr<SurfacePixels> impl_;
  TCanvas canvas_{*this};
};
