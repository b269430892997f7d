// Writes a bitmap font in the BMFont text format: "<name>.fnt" plus page pictures
// "<name>_<script>_<n>.png" (see Script.h), packed in shelves.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "media/fonts/StyledGlyph.h"

namespace assetgen::media {

struct FontGlyph {
  char32_t character = 0;
  StyledGlyph styled;
  int advance = 0;
};

struct BitmapFont {
  std::string name;  // file base name, e.g. "btnFont"
  int pixelSize = 0;
  int lineHeight = 0;
  int base = 0;  // line top to baseline
  std::vector<FontGlyph> glyphs;
};

bool writeBitmapFont(const std::filesystem::path& outDir, const BitmapFont& font);

}  // namespace assetgen::media
