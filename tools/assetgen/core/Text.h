// Text drawn into pictures (titles, labels, captions baked into sheets): a font file by path,
// bold outlined lettering that stays readable over any background.
#pragma once

#include <cairo.h>

#include <string>

#include "core/Color.h"
#include "core/Paths.h"

namespace assetgen {

struct FontFile {
  std::string path;
  int faceIndex = 0;  // face inside a collection (.ttc)
};

FontFile latinFont();    // DejaVu Sans Bold
FontFile chineseFont();  // Noto Sans CJK SC Bold
// The Chinese font when the text holds anything beyond ASCII, else the Latin one.
FontFile fontFor(const std::string& utf8);

struct TextLook {
  double size = 32;
  Color top = palette::cream;    // fill at the top of the letters
  Color bottom = palette::gold;  // fill at the bottom of the letters
  Color outline = palette::ink;
  double outlineWidth = 4;  // drawn around the letters, half of it outside
  double shadowOffset = 2;  // drop shadow towards the lower right; 0 for none
};

// Loads the font face once per file and index; null (and one message) when the file is
// unusable. Faces live for the whole run.
cairo_font_face_t* fontFace(const FontFile& font);

// False once any font failed to load: pictures drawn since then lack their text, so the run
// must fail even though each drawing went on.
bool allFontsLoaded();

// Ink size of the text at the look's size, without outline.
Box measureText(cairo_t* cr, const std::string& utf8, const FontFile& font, double size);

// Draws the text centred (by its ink) on (cx, cy), shrunk when needed so that it and its
// outline are at most maxWidth wide. False when the font cannot be loaded.
bool drawText(cairo_t* cr, const std::string& utf8, const FontFile& font, const TextLook& look,
              double cx, double cy, double maxWidth);

}  // namespace assetgen
