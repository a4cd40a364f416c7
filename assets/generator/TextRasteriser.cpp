/*
 * Turns a line of text into one coverage mask with FreeType. Rendering walks the text byte by
 * byte, draws each glyph at a running pen position in 26.6 fixed point, and then merges the glyph
 * masks. FreeType keeps the pixel size and the current glyph on the shared face, so rendering and
 * measuring both set the size first, and a glyph's data must be read before the next one is
 * loaded.
 */
#include "assets/generator/TextRasteriser.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace assetgen {

// The face belongs to the library, so it is released first. The null checks let this run when the
// constructor of TextRasteriser throws halfway, with only part of it set up.
struct TextRasteriser::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face != nullptr) {
      FT_Done_Face(face);
    }
    if (library != nullptr) {
      FT_Done_FreeType(library);
    }
  }
};

namespace {

void LoadGlyph(FT_Face face, FT_UInt index) {
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
    throw std::runtime_error("cannot render a glyph of the artwork font");
  }
}

// Renders glyph index with its pen at penX (26.6 fixed point) on the baseline.
TextMask RenderGlyph(FT_Face face, FT_UInt index, FT_Pos penX) {
  LoadGlyph(face, index);
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Adding 32 before the shift rounds the pen to the nearest pixel: 100 gives 132 >> 6 = 2.
  // FreeType counts bitmap_top upward from the baseline, while the mask's rows run down, hence the
  // sign change.
  TextMask glyph{static_cast<int>(bitmap.width),
                 static_cast<int>(bitmap.rows),
                 static_cast<int>((penX + 32) >> 6) + slot->bitmap_left,
                 -slot->bitmap_top,
                 {}};
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width * glyph.height));
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] =
          static_cast<float>(bitmap.buffer[y * bitmap.pitch + x]) / 255.0f;
    }
  }
  return glyph;
}

// The glyphs' coverage added up, saturating, on the smallest mask that holds all their ink.
TextMask Compose(const std::vector<TextMask>& glyphs) {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool first = true;
  for (const TextMask& g : glyphs) {
    // A space has no ink; counting its empty box could stretch the mask for nothing. A text with
    // no ink at all ends up as a 0 by 0 mask.
    if (g.width == 0 || g.height == 0) {
      continue;
    }
    if (first) {
      left = g.left;
      top = g.top;
      right = g.left + g.width;
      bottom = g.top + g.height;
      first = false;
    }
    left = std::min(left, g.left);
    top = std::min(top, g.top);
    right = std::max(right, g.left + g.width);
    bottom = std::max(bottom, g.top + g.height);
  }
  TextMask mask{right - left, bottom - top, left, top, {}};
  mask.coverage.assign(static_cast<std::size_t>(mask.width * mask.height), 0.0f);
  for (const TextMask& g : glyphs) {
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        float& cell = mask.coverage[static_cast<std::size_t>((g.top - top + y) * mask.width + (g.left - left + x))];
        cell = std::min(1.0f, cell + g.coverage[static_cast<std::size_t>(y * g.width + x)]);
      }
    }
  }
  return mask;
}

}  // namespace

float TextMask::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return 0.0f;
  }
  return coverage[static_cast<std::size_t>(y * width + x)];
}

TextRasteriser::TextRasteriser(const std::string& fontPath) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0) {
    throw std::runtime_error("cannot start FreeType");
  }
  if (FT_New_Face(face_->library, fontPath.c_str(), 0, &face_->face) != 0) {
    throw std::runtime_error("cannot open the artwork font " + fontPath);
  }
}

TextRasteriser::~TextRasteriser() = default;

TextMask TextRasteriser::Render(std::string_view text, int pixelSize) {
  FT_Face face = face_->face;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  std::vector<TextMask> glyphs;
  FT_Pos penX = 0;  // 26.6 fixed point
  FT_UInt previous = 0;
  for (const char c : text) {
    // Without the cast a byte above 127 could be negative and turn into a huge character code.
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(c));
    if (previous != 0 && FT_HAS_KERNING(face)) {
      FT_Vector kerning{};
      FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kerning);
      penX += kerning.x;
    }
    glyphs.push_back(RenderGlyph(face, index, penX));
    // Reads the advance of the glyph RenderGlyph has just loaded, so it must stay ahead of the
    // next load.
    penX += face->glyph->advance.x;
    previous = index;
  }
  return Compose(glyphs);
}

int TextRasteriser::CapHeight(int pixelSize) {
  FT_Face face = face_->face;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  LoadGlyph(face, FT_Get_Char_Index(face, 'H'));
  return face->glyph->bitmap_top;
}

std::string ArtworkFontPath() { return BROADSIDE_ARTWORK_FONT; }

}  // namespace assetgen
