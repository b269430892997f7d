// Turns a glyph's coverage into a finished picture: shadow, outline, then the gradient fill.
#pragma once

#include "media/fonts/CoverageMask.h"
#include "media/fonts/GlyphStyle.h"
#include "media/fonts/RgbaImage.h"

namespace assetgen::media {

struct StyledGlyph {
  RgbaImage image;  // trimmed to its visible pixels; empty for blank glyphs
  int left = 0;     // pen to the image's left edge
  int top = 0;      // baseline up to the image's top edge
};

// The gradient runs from `gradientTop` pixels above the baseline down to the baseline, the same
// for every glyph of a font so that mixed scripts share one light.
StyledGlyph styleGlyph(const CoverageMask& mask, const GlyphStyle& style, float gradientTop);

}  // namespace assetgen::media
