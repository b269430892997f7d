// The per-pixel arithmetic of the software drawing path, as SDL's own blitters do it: a texel
// tinted channel by channel, its alpha times the tint's, then laid over the pixel below
// (ordinary transparency) or added to it (light). Pixels are 32 bits with the colour in the low
// three bytes and alpha (or nothing) in the top one; a tint comes packed in the same order.
// Every product over 255 is cut to a whole number, so the SIMD row and the scalar one agree to
// the last bit.
#pragma once

#include <cstdint>

namespace ov::software {

// The tint in the pixels' byte order: byte 0..2 the colour channels, byte 3 the alpha.
using PackedTint = std::uint32_t;

// a * b / 255, cut to a whole number, for a and b in 0..255.
constexpr std::uint32_t times(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t product = a * b;
  return (product + 1 + (product >> 8)) >> 8;
}

// The tinted texel laid over the pixel below it.
inline std::uint32_t blendPixel(std::uint32_t below, std::uint32_t texel, PackedTint tint) {
  const std::uint32_t alpha = times(texel >> 24, tint >> 24);
  if (alpha == 0) return below;
  const std::uint32_t keep = 255 - alpha;
  std::uint32_t result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t colour = times((texel >> shift) & 0xFF, (tint >> shift) & 0xFF);
    result |= (times(colour, alpha) + times((below >> shift) & 0xFF, keep)) << shift;
  }
  return result | (alpha + times(below >> 24, keep)) << 24;
}

// The tinted texel's light added to the pixel below, each channel stopping at 255; the pixel's
// alpha byte is left as it was.
inline std::uint32_t addPixel(std::uint32_t below, std::uint32_t texel, PackedTint tint) {
  const std::uint32_t alpha = times(texel >> 24, tint >> 24);
  if (alpha == 0) return below;
  std::uint32_t result = below & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t light = times(times((texel >> shift) & 0xFF, (tint >> shift) & 0xFF), alpha);
    const std::uint32_t sum = ((below >> shift) & 0xFF) + light;
    result |= (sum > 255 ? 255 : sum) << shift;
  }
  return result;
}

// Adds count tinted texels to count pixels, or lays them over the pixels: SSE2 on x86-64, the
// scalar loops elsewhere (the browser build among them).
void addRow(std::uint32_t* below, const std::uint32_t* texels, int count, PackedTint tint);
void blendRow(std::uint32_t* below, const std::uint32_t* texels, int count, PackedTint tint);
// The scalar loops alone, for comparing.
void addRowScalar(std::uint32_t* below, const std::uint32_t* texels, int count, PackedTint tint);
void blendRowScalar(std::uint32_t* below, const std::uint32_t* texels, int count,
                    PackedTint tint);

}  // namespace ov::software
