// How a glyph is dressed: a vertical fill gradient, a darker outline and a soft drop shadow, so
// text reads over any background.
#pragma once

#include <cstdint>

namespace assetgen::media {

struct Colour {
  float r = 0, g = 0, b = 0;

  static constexpr Colour fromHex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
  }
};

struct GlyphStyle {
  int pixelSize = 24;
  Colour fillTop;
  Colour fillBottom;
  Colour outline;
  int outlineWidth = 2;
  Colour shadow = Colour::fromHex(0x1A0E04);
  float shadowOpacity = 0.5f;
  int shadowOffsetX = 1;
  int shadowOffsetY = 2;
  int shadowBlur = 2;
};

// The usual recipe: a gradient from `top` to `bottom`, a dark outline and a shadow that softens
// more on the heavier outlines.
inline GlyphStyle glyphStyle(int pixelSize, std::uint32_t top, std::uint32_t bottom,
                             std::uint32_t outline, int outlineWidth) {
  GlyphStyle style;
  style.pixelSize = pixelSize;
  style.fillTop = Colour::fromHex(top);
  style.fillBottom = Colour::fromHex(bottom);
  style.outline = Colour::fromHex(outline);
  style.outlineWidth = outlineWidth;
  style.shadowBlur = outlineWidth > 2 ? 2 : 1;
  return style;
}

}  // namespace assetgen::media
