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

}  // namespace assetgen::media
