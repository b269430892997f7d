// Sparks are thousands of small additive copies a frame and the level end's glow a turned
// picture over a third of the screen; the SSE2 rows work four pixels at a time in 16-bit lanes
// with the same cut-off division as the scalar ones (see times()).
#include "engine/render/SoftwareBlend.h"

#if defined(__SSE2__) && !defined(__EMSCRIPTEN__)
#define OV_SOFTWARE_BLEND_SSE2 1
#include <emmintrin.h>
#endif

namespace ov::software {

void addRowScalar(std::uint32_t* below, const std::uint32_t* texels, int count,
                  PackedTint tint) {
  for (int i = 0; i < count; ++i) below[i] = addPixel(below[i], texels[i], tint);
}

void blendRowScalar(std::uint32_t* below, const std::uint32_t* texels, int count,
                    PackedTint tint) {
  for (int i = 0; i < count; ++i) below[i] = blendPixel(below[i], texels[i], tint);
}

#if OV_SOFTWARE_BLEND_SSE2

namespace {

// a * b / 255 cut, in each 16-bit lane of a product already made.
__m128i overFull(__m128i product) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)),
                        8);
}

// Each pixel's alpha lane copied into its four lanes.
__m128i alphaOf(__m128i lanes) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xFF), 0xFF);
}

// Two pixels in 16-bit lanes: their light, the alpha lanes zero.
__m128i lightOf(__m128i texels, __m128i tint, __m128i colourLanes) {
  const __m128i tinted = overFull(_mm_mullo_epi16(texels, tint));
  return _mm_and_si128(overFull(_mm_mullo_epi16(tinted, alphaOf(tinted))), colourLanes);
}

// Two tinted texels laid over two pixels, all in 16-bit lanes.
__m128i laidOver(__m128i below, __m128i texels, __m128i tint, __m128i colourLanes) {
  const __m128i tinted = overFull(_mm_mullo_epi16(texels, tint));
  const __m128i alpha = alphaOf(tinted);
  const __m128i own = _mm_or_si128(
      _mm_and_si128(overFull(_mm_mullo_epi16(tinted, alpha)), colourLanes),
      _mm_andnot_si128(colourLanes, tinted));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(own, overFull(_mm_mullo_epi16(below, keep)));
}

}  // namespace

void blendRow(std::uint32_t* below, const std::uint32_t* texels, int count, PackedTint tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i tintLanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
  const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
    __m128i* target = reinterpret_cast<__m128i*>(below + i);
    const __m128i under = _mm_loadu_si128(target);
    const __m128i low = laidOver(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi8(four, zero),
                                 tintLanes, colourLanes);
    const __m128i high = laidOver(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi8(four, zero),
                                  tintLanes, colourLanes);
    _mm_storeu_si128(target, _mm_packus_epi16(low, high));
  }
  blendRowScalar(below + i, texels + i, count - i, tint);
}

void addRow(std::uint32_t* below, const std::uint32_t* texels, int count, PackedTint tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i tintLanes =
      _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
  const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  int i = 0;
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= count; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
    // Four clear texels (most of a star's corners) add nothing.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, alphaBytes), zero)) == 0xFFFF) {
      continue;
    }
    const __m128i low = lightOf(_mm_unpacklo_epi8(four, zero), tintLanes, colourLanes);
    const __m128i high = lightOf(_mm_unpackhi_epi8(four, zero), tintLanes, colourLanes);
    __m128i* target = reinterpret_cast<__m128i*>(below + i);
    _mm_storeu_si128(target,
                     _mm_adds_epu8(_mm_loadu_si128(target), _mm_packus_epi16(low, high)));
  }
  addRowScalar(below + i, texels + i, count - i, tint);
}

#else

void addRow(std::uint32_t* below, const std::uint32_t* texels, int count, PackedTint tint) {
  addRowScalar(below, texels, count, tint);
}

void blendRow(std::uint32_t* below, const std::uint32_t* texels, int count, PackedTint tint) {
  blendRowScalar(below, texels, count, tint);
}

#endif

}  // namespace ov::software
