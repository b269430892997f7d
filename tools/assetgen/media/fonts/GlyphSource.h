// Rasterises characters at one pixel size: Latin and Cyrillic from DejaVu Sans Bold, everything
// DejaVu lacks (Chinese, kana, hangul, full-width punctuation) from Noto Sans CJK Bold.
#pragma once

#include <optional>

#include "media/fonts/CoverageMask.h"
#include "media/fonts/FreeTypeHandles.h"

namespace assetgen::media {

struct RasterGlyph {
  CoverageMask mask;
  int advance = 0;  // pixels the pen moves on
};

class GlyphSource {
 public:
  // Empty (and a message) if a font file is missing.
  static std::optional<GlyphSource> open(int pixelSize);

  // Empty if neither font has the character.
  std::optional<RasterGlyph> render(char32_t character) const;

  int ascender() const;    // pixels above the baseline of the Latin face
  int lineHeight() const;  // baseline-to-baseline distance of the Latin face

 private:
  GlyphSource() = default;

  FreeTypeLibrary library_;
  FreeTypeFace latin_;
  FreeTypeFace cjk_;
};

}  // namespace assetgen::media
