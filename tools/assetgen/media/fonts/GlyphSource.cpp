// The CJK collection holds one face per region; the simplified Chinese one is taken because its
// forms suit the Chinese texts and it still carries every kana and hangul syllable.
#include "media/fonts/GlyphSource.h"

#include <cstdio>
#include <cstring>

namespace assetgen::media {
namespace {

constexpr const char* kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kCjkFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kCjkFamily = "Noto Sans CJK SC";

// Returns an empty handle when FreeType refuses the file or index. On success the handle owns the
// face and must be gone before the library it was opened from.
FreeTypeFace openFace(FT_Library library, const char* path, FT_Long index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path, index, &face) != 0) return nullptr;
  return FreeTypeFace(face);
}

// Face 0 is opened first because it tells how many faces the collection holds. Faces whose family
// name does not match are closed as their handle leaves the loop body, and face 0 is the fallback
// when no name matches.
FreeTypeFace openCjkFace(FT_Library library) {
  FreeTypeFace first = openFace(library, kCjkFontPath, 0);
  if (!first) return nullptr;
  for (FT_Long index = 0; index < first->num_faces; ++index) {
    FreeTypeFace face = openFace(library, kCjkFontPath, index);
    if (face && face->family_name && std::strcmp(face->family_name, kCjkFamily) == 0) return face;
  }
  return first;
}

}  // namespace

std::optional<GlyphSource> GlyphSource::open(int pixelSize) {
  GlyphSource source;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return std::nullopt;
  source.library_.reset(library);
  source.latin_ = openFace(library, kLatinFontPath, 0);
  source.cjk_ = openCjkFace(library);
  if (!source.latin_ || !source.cjk_) {
    std::fprintf(stderr, "cannot open %s or %s\n", kLatinFontPath, kCjkFontPath);
    return std::nullopt;
  }
  // A width of 0 tells FreeType to use the height for both. Rendering and the metrics below depend
  // on this size being set.
  FT_Set_Pixel_Sizes(source.latin_.get(), 0, pixelSize);
  FT_Set_Pixel_Sizes(source.cjk_.get(), 0, pixelSize);
  return source;
}

std::optional<RasterGlyph> GlyphSource::render(char32_t character) const {
  FT_Face face = latin_.get();
  // FreeType gives index 0 for a character the face does not map, which sends the lookup on to the
  // CJK face.
  FT_UInt index = FT_Get_Char_Index(face, character);
  if (index == 0) {
    face = cjk_.get();
    index = FT_Get_Char_Index(face, character);
  }
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return std::nullopt;
  const FT_GlyphSlot slot = face->glyph;
  RasterGlyph glyph;
  // The advance is in 1/64 pixel, so adding 32 before the shift rounds to nearest: 680 is 10.6
  // pixels and becomes 712 >> 6 = 11.
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  CoverageMask& mask = glyph.mask;
  mask.width = static_cast<int>(slot->bitmap.width);
  mask.height = static_cast<int>(slot->bitmap.rows);
  mask.left = slot->bitmap_left;
  mask.top = slot->bitmap_top;
  // The slot's bitmap is overwritten by the next load on that face, so the coverage is copied out.
  // A space has a 0 by 0 bitmap and yields an empty mask with a valid advance.
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    // Rows are stepped by pitch, in bytes, since it can differ from the width.
    const unsigned char* row =
        slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
    for (int x = 0; x < mask.width; ++x) {
      mask.coverage[static_cast<std::size_t>(y) * mask.width + x] = row[x] / 255.0f;
    }
  }
  return glyph;
}

int GlyphSource::ascender() const {
  return static_cast<int>(latin_->size->metrics.ascender >> 6);
}

int GlyphSource::lineHeight() const {
  return static_cast<int>(latin_->size->metrics.height >> 6);
}

}  // namespace assetgen::media
