// Layered like a sticker: the blurred, offset outline gives the shadow, the widened shape the
// outline, and the original shape the fill on top.
#include "media/fonts/StyledGlyph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen::media {
namespace {

// Reads through get() see zero outside the plane, which lets the filters run over the edges. The
// at() accessor does no such check and needs coordinates inside.
struct Plane {
  int width;
  int height;
  std::vector<float> values;

  Plane(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w) * h, 0.0f) {}
  float& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
  float get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return values[static_cast<std::size_t>(y) * width + x];
  }
};

// Takes the strongest weighted coverage within a disc around each pixel. The weight falls from 1
// to 0 across the rim to keep it smooth: for radius 2 it is 1 up to distance 1.5, 0.5 at distance
// 2 and 0 from 2.5.
Plane dilate(const Plane& shape, int radius) {
  Plane out(shape.width, shape.height);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      float best = 0.0f;
      for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
        for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
          const float weight =
              std::clamp(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
          if (weight > 0.0f) best = std::max(best, shape.get(x + dx, y + dy) * weight);
        }
      }
      out.at(x, y) = best;
    }
  }
  return out;
}

// Blurs in two passes, rows then columns, which gives the same result as a square box for far
// fewer reads. Subtracting dx and dy while reading moves the result right and down: with dx = 1,
// output column 5 is centred on source column 4.
Plane boxBlur(const Plane& source, int radius, int dx, int dy) {
  Plane horizontal(source.width, source.height);
  const float norm = 1.0f / float(2 * radius + 1);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      float sum = 0.0f;
      for (int k = -radius; k <= radius; ++k) sum += source.get(x + k - dx, y);
      horizontal.at(x, y) = sum * norm;
    }
  }
  Plane out(source.width, source.height);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      float sum = 0.0f;
      for (int k = -radius; k <= radius; ++k) sum += horizontal.get(x, y + k - dy);
      out.at(x, y) = sum * norm;
    }
  }
  return out;
}

Colour mix(const Colour& a, const Colour& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Starts transparent and collects layers from the bottom up in straight alpha. Putting 0.5 over
// 0.5 gives alpha 0.75, with the top colour weighing two thirds.
struct Pixel {
  Colour colour;
  float alpha = 0.0f;

  void over(const Colour& top, float topAlpha) {
    const float outAlpha = topAlpha + alpha * (1.0f - topAlpha);
    // Both layers are transparent here, and going on would divide by zero.
    if (outAlpha <= 0.0f) return;
    const float keep = alpha * (1.0f - topAlpha);
    colour = {(top.r * topAlpha + colour.r * keep) / outAlpha,
              (top.g * topAlpha + colour.g * keep) / outAlpha,
              (top.b * topAlpha + colour.b * keep) / outAlpha};
    alpha = outAlpha;
  }
};

std::uint8_t toByte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

StyledGlyph styleGlyph(const CoverageMask& mask, const GlyphStyle& style, float gradientTop) {
  StyledGlyph glyph;
  // Blank glyphs such as a space keep an empty image; their advance travels separately in
  // FontGlyph.
  if (mask.width == 0 || mask.height == 0) return glyph;
  // Room for the farthest reach of the shadow on any side, plus one spare pixel. Outline 3, blur 2
  // and offsets 1 and 2 give 3 + 2 + 2 + 1 = 8.
  const int pad = style.outlineWidth + style.shadowBlur +
                  std::max(std::abs(style.shadowOffsetX), std::abs(style.shadowOffsetY)) + 1;
  Plane fill(mask.width + 2 * pad, mask.height + 2 * pad);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) fill.at(x + pad, y + pad) = mask.at(x, y);
  }
  const Plane outline = dilate(fill, style.outlineWidth);
  const Plane shadow = boxBlur(outline, style.shadowBlur, style.shadowOffsetX, style.shadowOffsetY);

  RgbaImage canvas(fill.width, fill.height);
  // Bounds start inverted, so maxX stays -1 if no pixel turns out visible.
  int minX = canvas.width, minY = canvas.height, maxX = -1, maxY = -1;
  for (int y = 0; y < canvas.height; ++y) {
    // Measured at the middle of the pixel row. With mask.top 18, the mask's first row lies 17.5
    // above the baseline; a gradientTop of 18 then gives t of about 0.03, nearly the pure top
    // colour.
    const float heightAboveBaseline = float(mask.top - (y - pad)) - 0.5f;
    const float t = std::clamp(1.0f - heightAboveBaseline / gradientTop, 0.0f, 1.0f);
    const Colour fillColour = mix(style.fillTop, style.fillBottom, t);
    for (int x = 0; x < canvas.width; ++x) {
      Pixel pixel;
      pixel.over(style.shadow, shadow.get(x, y) * style.shadowOpacity);
      pixel.over(style.outline, outline.get(x, y));
      pixel.over(fillColour, fill.get(x, y));
      std::uint8_t* out = canvas.at(x, y);
      out[0] = toByte(pixel.colour.r);
      out[1] = toByte(pixel.colour.g);
      out[2] = toByte(pixel.colour.b);
      out[3] = toByte(pixel.alpha);
      // Tested after rounding to a byte, so alpha too faint to be stored is trimmed as well.
      if (out[3] != 0) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    }
  }
  if (maxX < 0) return glyph;
  glyph.image = RgbaImage(maxX - minX + 1, maxY - minY + 1);
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      std::copy_n(canvas.at(x, y), 4, glyph.image.at(x - minX, y - minY));
    }
  }
  // Undoes the padding and applies the trim. The top counts upwards while rows count downwards,
  // hence the opposite signs: left 1, top 18, pad 8 and a trim of 5 on both sides give -2 and 21.
  glyph.left = mask.left - pad + minX;
  glyph.top = mask.top + pad - minY;
  return glyph;
}

}  // namespace assetgen::media
