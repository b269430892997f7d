// World points have y up from the bottom and SDL pixels y down from the top: every position is
// flipped once here, when the pictures are prepared. Pieces are drawn for the pictures through
// a target texture of the output's size, cleared to nothing, with blending off, so each
// picture holds the piece's own tinted texels and nothing of what lies below.
#include "FloorFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bench {
namespace {

// Turns a recorded frame into ready pixels once, so that drawing it later is only copying and
// adding rows. The constructor bakes the leading backdrop pieces into one image and passes the
// rest to render(), which draws a piece alone, reads it back, premultiplies it and picks how it is
// laid. draw() then walks those pictures and copies their rows or hands them to overRow() or
// addRow(). The SSE2 and plain loops must give the same bytes; overFull() divides a product of two
// 8-bit values by 255, rounding down, so 200 * 128 = 25600 gives 100.
constexpr std::uint32_t overFull(std::uint32_t product) {
  return (product + 1 + (product >> 8)) >> 8;
}

std::uint32_t premultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  std::uint32_t result = alpha << 24;
  // Alpha itself stays as it is: 0x80C86432 becomes 0x80643219, and a texel with alpha 0 becomes 0
  // whatever its colour.
  for (int shift = 0; shift < 24; shift += 8) {
    result |= overFull(((argb >> shift) & 0xFF) * alpha) << shift;
  }
  return result;
}

#if defined(__SSE2__)
// The same division in eight 16-bit lanes. The largest product, 255 * 255 = 65025, grows to 65280
// before the last shift, which still fits an unsigned lane.
__m128i overFull(__m128i product) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)),
                        8);
}

// What is left of two pixels (16-bit lanes) under premultiplied texels of the given alpha.
__m128i keptUnder(__m128i below, __m128i above) {
  // 0xFF spreads lane 3 of a pixel over its four lanes; with ARGB stored little-endian that lane
  // is the alpha.
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(above, 0xFF), 0xFF);
  return overFull(_mm_mullo_epi16(below, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
}
#endif

// Premultiplied texels laid over the pixels: each channel is the texel's plus what its alpha
// leaves of the pixel.
void overRow(std::uint32_t* below, const std::uint32_t* above, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
    __m128i* target = reinterpret_cast<__m128i*>(below + i);
    const __m128i under = _mm_loadu_si128(target);
    const __m128i kept =
        _mm_packus_epi16(keptUnder(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi8(four, zero)),
                         keptUnder(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi8(four, zero)));
    // A byte cannot overflow as long as the texels are premultiplied: a channel is then at most
    // the alpha, and what is kept is at most 255 minus the alpha.
    _mm_storeu_si128(target, _mm_add_epi8(four, kept));
  }
#endif
  for (; i < count; ++i) {
    const std::uint32_t keep = 255 - (above[i] >> 24);
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      // Red 100 with alpha 128 over red 200 keeps 200 * 127 / 255 = 99 and gives 199. Alpha goes
      // through the same sum, so an opaque pixel stays at 255.
      result |= (((above[i] >> shift) & 0xFF) + overFull(((below[i] >> shift) & 0xFF) * keep))
                << shift;
    }
    below[i] = result;
  }
}

// Premultiplied light added to the pixels, each channel stopping at 255.
void addRow(std::uint32_t* below, const std::uint32_t* light, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
  for (; i + 4 <= count; i += 4) {
    __m128i* target = reinterpret_cast<__m128i*>(below + i);
    // The light's alpha is masked off, so the saturating add leaves the pixel's own alpha alone;
    // premultiplied() has already scaled the light's colour.
    const __m128i four =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(light + i)), colour);
    _mm_storeu_si128(target, _mm_adds_epu8(_mm_loadu_si128(target), four));
  }
#endif
  for (; i < count; ++i) {
    std::uint32_t result = below[i] & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
      result |= std::min(255u, ((below[i] >> shift) & 0xFF) + ((light[i] >> shift) & 0xFF))
                << shift;
    }
    below[i] = result;
  }
}

SDL_BlendMode toSdl(ov::BlendMode blend) {
  return blend == ov::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect clipPixels(const ov::Rect& world, int outputHeight) {
  // Edges are rounded outwards so that partly covered pixels stay inside. With a height of 640,
  // world y from 100.5 to 200.25 gives top 439, bottom 540 and a height of 101.
  const int left = static_cast<int>(std::floor(world.minX()));
  const int right = static_cast<int>(std::ceil(world.maxX()));
  const int top = static_cast<int>(std::floor(static_cast<float>(outputHeight) - world.maxY()));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(outputHeight) - world.minY()));
  return {left, top, right - left, bottom - top};
}

// Draws the piece as the engine hands it over, with the blend mode given.
void drawPiece(SDL_Renderer* device, const RecordedGeometry& piece, SDL_BlendMode blend,
               int outputHeight) {
  std::vector<SDL_Vertex> vertices;
  for (const ov::Vertex& v : piece.vertices) {
    vertices.push_back({{v.position.x, static_cast<float>(outputHeight) - v.position.y},
                        {v.color.r, v.color.g, v.color.b, v.color.a},
                        {v.texCoord.x, v.texCoord.y}});
  }
  SDL_Texture* texture = piece.texture ? piece.texture->backendTexture() : nullptr;
  if (texture) {
    // Several pieces may share a texture, so its blend mode is set afresh; the modulation stays
    // neutral because the tint is already in the vertex colours.
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(device, blend);
  }
  if (piece.clip) {
    const SDL_Rect clip = clipPixels(*piece.clip, outputHeight);
    SDL_RenderSetClipRect(device, &clip);
  } else {
    SDL_RenderSetClipRect(device, nullptr);
  }
  SDL_RenderGeometry(device, texture, vertices.data(), static_cast<int>(vertices.size()),
                     piece.indices.data(), static_cast<int>(piece.indices.size()));
  SDL_RenderSetClipRect(device, nullptr);
}

// The output pixels the piece's corners span, cut to the output and to its clip.
SDL_Rect spanOf(const RecordedGeometry& piece, int width, int height) {
  // The limits start crossed, so a piece without vertices ends with a negative size, fails the
  // intersection and comes back empty.
  float left = float(width), right = 0, top = float(height), bottom = 0;
  for (const ov::Vertex& v : piece.vertices) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, float(height) - v.position.y);
    bottom = std::max(bottom, float(height) - v.position.y);
  }
  SDL_Rect span{int(std::floor(left)), int(std::floor(top)), 0, 0};
  // Leaves one pixel of margin: corners from 10.2 to 19.5 give x 10 and a width of 11.
  span.w = int(std::ceil(right)) - span.x + 1;
  span.h = int(std::ceil(bottom)) - span.y + 1;
  const SDL_Rect output{0, 0, width, height};
  SDL_Rect cut{};
  if (!SDL_IntersectRect(&span, &output, &cut)) return {};
  if (piece.clip) {
    const SDL_Rect clip = clipPixels(*piece.clip, height);
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&cut, &clip, &inside)) return {};
    cut = inside;
  }
  return cut;
}

std::uint32_t* rowOf(SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                          std::ptrdiff_t(y) * surface.pitch);
}

}  // namespace

FloorFrame::FloorFrame(const QuadRecorder& recorded, SDL_Renderer* device) {
  SDL_GetRendererOutputSize(device, &width_, &height_);
  const ov::Color4B clear = recorded.clearColor();
  clear_ = 0xFF000000u | std::uint32_t(clear.r) << 16 | std::uint32_t(clear.g) << 8 | clear.b;
  SDL_Texture* scratch = SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!scratch || SDL_SetRenderTarget(device, scratch) != 0) return;
  const std::vector<RecordedGeometry>& pieces = recorded.geometry();
  // With 40 pieces and a backdrop of 12, pieces 0 to 11 are baked and 12 to 39 go to render();
  // with no recorded backdrop nothing is baked.
  const std::size_t baked = std::min(recorded.backdropPieces().value_or(0), pieces.size());
  if (baked > 0) {
    SDL_SetRenderDrawColor(device, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(device);
    for (std::size_t i = 0; i < baked; ++i) {
      // Here the pieces blend for real, in order over the clear colour, so the result can later be
      // copied without looking at alpha.
      drawPiece(device, pieces[i], toSdl(pieces[i].blend), height_);
    }
    backdrop_.resize(std::size_t(width_) * std::size_t(height_));
    SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_ARGB8888, backdrop_.data(), width_ * 4);
    bakedPieces_ = static_cast<int>(baked);
    covered_ = true;
  }
  for (std::size_t i = baked; i < pieces.size(); ++i) {
    Picture picture;
    if (render(pieces[i], device, scratch, picture)) pictures_.push_back(std::move(picture));
  }
  SDL_SetRenderTarget(device, nullptr);
  SDL_DestroyTexture(scratch);
  if (!covered_ && !pictures_.empty()) {
    const Picture& first = pictures_.front();
    covered_ = first.lay == Lay::Copy && first.where.x == 0 && first.where.y == 0 &&
               first.where.w == width_ && first.where.h == height_;
  }
}

bool FloorFrame::render(const RecordedGeometry& piece, SDL_Renderer* device, SDL_Texture* scratch,
                        Picture& picture) const {
  // drawPiece() would take a missing backend texture for a plain fill, so such a piece is dropped.
  if (piece.texture && !piece.texture->backendTexture()) return false;
  picture.where = spanOf(piece, width_, height_);
  if (picture.where.w <= 0 || picture.where.h <= 0) return false;
  SDL_SetRenderTarget(device, scratch);
  SDL_SetRenderDrawColor(device, 0, 0, 0, 0);
  SDL_RenderClear(device);
  drawPiece(device, piece, SDL_BLENDMODE_NONE, height_);
  picture.pixels.resize(std::size_t(picture.where.w) * std::size_t(picture.where.h));
  if (SDL_RenderReadPixels(device, &picture.where, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                           picture.where.w * 4) != 0) {
    return false;
  }
  bool opaque = true, seen = false;
  for (std::uint32_t& pixel : picture.pixels) {
    // One pixel short of alpha 255 is enough to rule out Copy, so a turned sprite with empty
    // corners is laid Over.
    opaque = opaque && (pixel >> 24) == 255;
    seen = seen || (pixel >> 24) != 0;
    pixel = premultiplied(pixel);
  }
  // Additive is tested first, because copying opaque light would wipe out what lies beneath it.
  picture.lay = piece.blend == ov::BlendMode::Additive ? Lay::Add : opaque ? Lay::Copy : Lay::Over;
  return seen;
}

void FloorFrame::draw(SDL_Renderer* device) const {
  SDL_Window* window = SDL_RenderGetWindow(device);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  // The pictures fit one output size only; at another, nothing is written or presented.
  if (!surface || surface->w != width_ || surface->h != height_) return;
  for (int y = 0; y < height_; ++y) {
    std::uint32_t* row = rowOf(*surface, y);
    if (!backdrop_.empty()) {
      std::memcpy(row, backdrop_.data() + std::size_t(y) * std::size_t(width_),
                  std::size_t(width_) * 4);
    } else if (!covered_) {
      std::fill_n(row, width_, clear_);
    }
  }
  // Recorded order is kept, so later pieces land on top. spanOf() has cut the rectangles to the
  // output, so the rows need no bounds check.
  for (const Picture& picture : pictures_) {
    const SDL_Rect& where = picture.where;
    for (int y = 0; y < where.h; ++y) {
      std::uint32_t* row = rowOf(*surface, where.y + y) + where.x;
      const std::uint32_t* texels = picture.pixels.data() + std::size_t(y) * std::size_t(where.w);
      switch (picture.lay) {
        case Lay::Copy:
          std::memcpy(row, texels, std::size_t(where.w) * 4);
          break;
        case Lay::Over:
          overRow(row, texels, where.w);
          break;
        case Lay::Add:
          addRow(row, texels, where.w);
          break;
      }
    }
  }
  SDL_RenderPresent(device);
}

}  // namespace bench
