// Positions are output pixels with y down; a pixel is covered when its centre (x + 0.5,
// y + 0.5) lies inside, and texels are read in 16.16 fixed point stepped along each row.
#include "engine/render/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ov {
namespace {

using software::PackedTint;

// Whole texels sit in the high 16 bits and the fraction in the low 16, so texel position 1.5 is
// held as 98304.
constexpr float kFixedOne = 65536.0f;

// The pixel columns [first, end) of a row whose centres keep base + step * centre in [0, 1).
struct Span {
  int first, end;
};

// Solves 0 <= base + step * centre < 1 for the columns of one row. With base 0 and step 0.25 the
// crossings are 0 and 4, so columns 0 to 3 remain, their centres giving 0.125 to 0.875. The result
// may have end at or below first, which the caller must treat as empty.
Span spanInside(float base, float step, int first, int end) {
  // The value is the same along the whole row, so the row is in or out as one, and the division
  // below is avoided.
  if (step == 0.0f) return base >= 0.0f && base < 1.0f ? Span{first, end} : Span{0, 0};
  float low = -base / step, high = (1.0f - base) / step;
  // A falling value reaches 1 before 0, so the two crossings trade places.
  if (step < 0.0f) std::swap(low, high);
  const float lowPixel = std::ceil(low - 0.5f), highPixel = std::ceil(high - 0.5f);
  return {lowPixel > float(first) ? int(lowPixel) : first,
          highPixel < float(end) ? int(highPixel) : end};
}

// The pitch counts bytes and may include padding, so the offset is applied to a byte pointer
// before the cast.
std::uint32_t* rowOf(const SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                          std::ptrdiff_t(y) * surface.pitch);
}

// Each covered row's texels are gathered first and then laid down as one row.
using RowOperation = void (*)(std::uint32_t*, const std::uint32_t*, int, PackedTint);

// Inverts the quad's mapping to get s and t for an output point, then walks the rows, keeping the
// columns where both lie inside and reading one texel for each.
void mapRows(const PixelPicture& picture, const MappedQuad& quad, const SDL_Rect& clip,
             const SDL_Surface& surface, RowOperation lay, PackedTint tint,
             std::vector<std::uint32_t>& gathered) {
  // The parallelogram's signed area: a mirrored quad makes it negative and still works, while a
  // nearly flat one is dropped because everything below divides by it.
  const float det = quad.edgeS[0] * quad.edgeT[1] - quad.edgeS[1] * quad.edgeT[0];
  if (std::fabs(det) < 1e-6f || picture.width <= 0 || picture.height <= 0) return;
  // s and t of an output point, as base + step per column and per row.
  const float sPerX = quad.edgeT[1] / det, sPerY = -quad.edgeT[0] / det;
  const float tPerX = -quad.edgeS[1] / det, tPerY = quad.edgeS[0] / det;
  // With origin (10, 20), edgeS (4, 0) and edgeT (0, 2), sPerX is 0.25 and sAtZero is -2.5, so
  // column 12, centre 12.5, has s = 0.625.
  const float sAtZero = -(quad.origin[0] * sPerX + quad.origin[1] * sPerY);
  const float tAtZero = -(quad.origin[0] * tPerX + quad.origin[1] * tPerY);
  const float uPerX = sPerX * quad.texelS[0] + tPerX * quad.texelT[0];
  const float vPerX = sPerX * quad.texelS[1] + tPerX * quad.texelT[1];
  const auto uStep = static_cast<std::int32_t>(uPerX * kFixedOne);
  const auto vStep = static_cast<std::int32_t>(vPerX * kFixedOne);

  float top = quad.origin[1], bottom = quad.origin[1];
  for (float corner : {quad.origin[1] + quad.edgeS[1], quad.origin[1] + quad.edgeT[1],
                       quad.origin[1] + quad.edgeS[1] + quad.edgeT[1]}) {
    top = std::min(top, corner);
    bottom = std::max(bottom, corner);
  }
  // Rounding outwards may take in a row whose centre misses the quad; its span comes out empty and
  // it is skipped.
  const int firstRow = std::max(clip.y, int(std::floor(top)));
  const int endRow = std::min(clip.y + clip.h, int(std::ceil(bottom)));
  const int lastColumn = picture.width - 1, lastRow = picture.height - 1;
  for (int y = firstRow; y < endRow; ++y) {
    const float centreY = float(y) + 0.5f;
    const float sRow = sAtZero + sPerY * centreY, tRow = tAtZero + tPerY * centreY;
    const Span bySide = spanInside(sRow, sPerX, clip.x, clip.x + clip.w);
    // Searching only within the first span yields the columns that satisfy both s and t.
    const Span byOther = spanInside(tRow, tPerX, bySide.first, bySide.end);
    if (byOther.first >= byOther.end) continue;
    const float centreX = float(byOther.first) + 0.5f;
    const float s = sRow + sPerX * centreX, t = tRow + tPerX * centreX;
    // Computed afresh for each row, so the rounding of the fixed-point steps builds up only along
    // one row.
    auto u = static_cast<std::int32_t>(
        (quad.texelOrigin[0] + s * quad.texelS[0] + t * quad.texelT[0]) * kFixedOne);
    auto v = static_cast<std::int32_t>(
        (quad.texelOrigin[1] + s * quad.texelS[1] + t * quad.texelT[1]) * kFixedOne);
    const int count = byOther.end - byOther.first;
    // The buffer only grows and is reused between rows, so just its first count entries belong to
    // this row.
    if (gathered.size() < std::size_t(count)) gathered.resize(std::size_t(count));
    for (int i = 0; i < count; ++i, u += uStep, v += vStep) {
      // Stepping can land just outside the picture, and a reversed frame may start on its far
      // edge; the clamp repeats the border texel there.
      const int column = std::clamp(u >> 16, 0, lastColumn);
      const int line = std::clamp(v >> 16, 0, lastRow);
      gathered[std::size_t(i)] =
          picture.pixels[std::size_t(line) * std::size_t(picture.width) + std::size_t(column)];
    }
    lay(rowOf(surface, y) + byOther.first, gathered.data(), count, tint);
  }
}

}  // namespace

bool SoftwareCanvas::attach(SDL_Surface* surface) {
  // Cleared first, so a refused surface also ends any earlier attachment.
  surface_ = nullptr;
  if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || !surface->format ||
      surface->format->BytesPerPixel != 4) {
    return false;
  }
  const SDL_PixelFormat& format = *surface->format;
  const bool redHigh = format.Rmask == 0xFF0000u && format.Gmask == 0xFF00u && format.Bmask == 0xFFu;
  const bool redLow = format.Rmask == 0xFFu && format.Gmask == 0xFF00u && format.Bmask == 0xFF0000u;
  if (!redHigh && !redLow) return false;
  surface_ = surface;
  redInLowByte_ = redLow;
  pictureFormat_ = redLow ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
  // Must follow the assignment of surface_, since the full clip is taken from width() and
  // height().
  setClip(nullptr);
  return true;
}

// Only red and blue trade places between the two accepted orders: r 255, g 128, b 0, a 255 packs
// to 0xFFFF8000, or to 0xFF0080FF with red low.
PackedTint SoftwareCanvas::pack(SDL_Color tint) const {
  const std::uint32_t low = redInLowByte_ ? tint.r : tint.b;
  const std::uint32_t high = redInLowByte_ ? tint.b : tint.r;
  return low | std::uint32_t(tint.g) << 8 | high << 16 | std::uint32_t(tint.a) << 24;
}

void SoftwareCanvas::setClip(const SDL_Rect* clip) {
  const SDL_Rect whole{0, 0, width(), height()};
  // The stored clip never reaches past the surface, which the drawing methods rely on when writing
  // rows. A rectangle wholly outside becomes an empty clip, not an unlimited one.
  if (!clip || !SDL_IntersectRect(clip, &whole, &clip_)) clip_ = clip ? SDL_Rect{} : whole;
}

void SoftwareCanvas::addPicture(const PixelPicture& picture, int x, int y, SDL_Color tint) {
  if (!surface_ || tint.a == 0) return;
  const SDL_Rect placed{x, y, picture.width, picture.height};
  SDL_Rect drawn;
  if (!SDL_IntersectRect(&placed, &clip_, &drawn)) return;
  const PackedTint packed = pack(tint);
  for (int line = drawn.y; line < drawn.y + drawn.h; ++line) {
    // Skips the texels cut off above and to the left: a picture at x = -3 under a full clip starts
    // each row at its texel 3.
    const std::uint32_t* texels = picture.pixels.data() +
                                  std::size_t(line - y) * std::size_t(picture.width) +
                                  std::size_t(drawn.x - x);
    software::addRow(rowOf(*surface_, line) + drawn.x, texels, drawn.w, packed);
  }
}

void SoftwareCanvas::drawMapped(const PixelPicture& picture, const MappedQuad& quad,
                                SDL_Color tint, BlendMode blend) {
  if (!surface_ || tint.a == 0) return;
  mapRows(picture, quad, clip_, *surface_,
          blend == BlendMode::Additive ? &software::addRow : &software::blendRow, pack(tint),
          gathered_);
}

// Rows are stored without the surface's padding; when detached, the vector is left unchanged.
void SoftwareCanvas::keep(std::vector<std::uint32_t>& pixels) const {
  if (!surface_) return;
  const std::size_t rowPixels = std::size_t(surface_->w);
  pixels.resize(rowPixels * std::size_t(surface_->h));
  for (int y = 0; y < surface_->h; ++y) {
    std::memcpy(pixels.data() + std::size_t(y) * rowPixels, rowOf(*surface_, y), rowPixels * 4);
  }
}

void SoftwareCanvas::putBack(const std::vector<std::uint32_t>& pixels) {
  const std::size_t rowPixels = std::size_t(width());
  // A copy whose pixel count differs from the canvas's, as after a change of size, is ignored. The
  // clip plays no part here.
  if (!surface_ || pixels.size() != rowPixels * std::size_t(height())) return;
  for (int y = 0; y < surface_->h; ++y) {
    std::memcpy(rowOf(*surface_, y), pixels.data() + std::size_t(y) * rowPixels, rowPixels * 4);
  }
}

}  // namespace ov
