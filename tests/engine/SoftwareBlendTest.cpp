// The pixel arithmetic the software drawing path uses in place of SDL's blitters: known values
// of laying over and adding light, and the SIMD row giving the scalar row's result to the bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/SoftwareBlend.h"

namespace {

using ov::software::addPixel;
using ov::software::blendPixel;

// Checks the software pixel arithmetic from two sides: a table of worked pixels pins down
// blendPixel and addPixel, while random rows go through both the SIMD and the scalar row functions
// and must match exactly. Colours are packed with alpha in the top byte, then red, green and blue.
// Nothing masks the parts, so each must be 0 to 255 or it spills into its neighbour.
constexpr std::uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b) {
  return a << 24 | r << 16 | g << 8 | b;
}

TEST(SoftwareBlendTest, TintedTexelsLayOverAndAddUpAsSdlBlitsThem) {
  struct Case {
    const char* what;
    bool additive;
    std::uint32_t below, texel, tint, expected;
  };
  // In the half alpha case the blue below keeps 200 * 127 / 255 = 99.6 and is expected as 99, so
  // rounding to nearest would fail. Light is scaled by the texel's alpha and the tint's: 255 * 128
  // / 255 = 128, then 128 * 128 / 255 = 64.25, expected as 64.
  const Case cases[] = {
      {"opaque white over anything", false, argb(255, 10, 20, 30), argb(255, 255, 255, 255),
       argb(255, 255, 255, 255), argb(255, 255, 255, 255)},
      {"tint multiplies each channel", false, argb(255, 0, 0, 0), argb(255, 255, 255, 255),
       argb(255, 255, 128, 0), argb(255, 255, 128, 0)},
      {"half alpha halves the way", false, argb(255, 0, 0, 200), argb(255, 200, 0, 0),
       argb(128, 255, 255, 255), argb(255, 100, 0, 99)},
      {"a clear texel leaves the pixel", false, argb(255, 1, 2, 3), argb(0, 255, 255, 255),
       argb(255, 255, 255, 255), argb(255, 1, 2, 3)},
      {"light adds and stops at white", true, argb(255, 200, 100, 0), argb(255, 100, 100, 100),
       argb(255, 255, 255, 255), argb(255, 255, 200, 100)},
      {"light is weighed by both alphas", true, argb(0, 0, 0, 0), argb(128, 255, 255, 255),
       argb(128, 255, 255, 255), argb(0, 64, 64, 64)},
      {"an unlit pixel keeps its alpha byte", true, argb(77, 5, 5, 5), argb(255, 0, 0, 0),
       argb(255, 255, 255, 255), argb(77, 5, 5, 5)},
  };
  for (const Case& c : cases) {
    const std::uint32_t result =
        c.additive ? addPixel(c.below, c.texel, c.tint) : blendPixel(c.below, c.texel, c.tint);
    EXPECT_EQ(result, c.expected) << c.what << std::hex << ": got " << result;
  }
}

TEST(SoftwareBlendTest, TheSimdRowsAddAndLayOverExactlyLikeTheScalarRows) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> any;
  // Lengths around the four-pixel step, so both the wide loop and the tail are covered.
  for (int count : {1, 3, 4, 5, 8, 13, 64, 257}) {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(count));
    std::vector<std::uint32_t> below(static_cast<std::size_t>(count));
    for (auto& texel : texels) texel = any(random);
    for (auto& pixel : below) pixel = any(random);
    const std::uint32_t tint = any(random);
    // The row functions write over their first argument, so each version needs its own copy of the
    // same pixels, reset before the second comparison.
    std::vector<std::uint32_t> simd = below, scalar = below;
    ov::software::addRow(simd.data(), texels.data(), count, tint);
    ov::software::addRowScalar(scalar.data(), texels.data(), count, tint);
    EXPECT_EQ(simd, scalar) << "added, " << count;
    simd = scalar = below;
    ov::software::blendRow(simd.data(), texels.data(), count, tint);
    ov::software::blendRowScalar(scalar.data(), texels.data(), count, tint);
    EXPECT_EQ(simd, scalar) << "laid over, " << count;
  }
}

}  // namespace
