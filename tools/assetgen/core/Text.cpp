// Text drawing through FreeType faces handed to Cairo.
#include "core/Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace assetgen {
namespace {

// Has the signature of a Cairo destroy callback; load attaches it to each Cairo face, and Cairo
// calls it when that face is finally freed.
void releaseFtFace(void* face) {
  FT_Done_Face(static_cast<FT_Face>(face));
}

// Owns the Cairo faces made here. The FreeType library itself is never shut down: Cairo may
// drop its last reference to a face (and so call FT_Done_Face) during its own teardown, and the
// library has to outlive that.
class FontCache {
 public:
  // Gives up the cache's own reference to each face and skips the null entries left by failed
  // loads. A face still referenced elsewhere lives on until that reference goes.
  ~FontCache() {
    for (auto& entry : faces_) {
      if (entry.second != nullptr) cairo_font_face_destroy(entry.second);
    }
  }

  // Failures are remembered as null entries, so each bad font is reported once.
  cairo_font_face_t* get(const FontFile& font) {
    // The index belongs in the key because one collection file holds several faces under the same
    // path.
    const auto key = std::make_pair(font.path, font.faceIndex);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    cairo_font_face_t* face = load(font);
    // Never reset, so a single failure early in the run still shows in allFontsLoaded at the end.
    if (face == nullptr) failed_ = true;
    faces_.emplace(key, face);
    return face;
  }

  bool failed() const { return failed_; }

 private:
  cairo_font_face_t* load(const FontFile& font) {
    static FT_Library library = nullptr;
    if (library == nullptr && FT_Init_FreeType(&library) != 0) return nullptr;
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, font.path.c_str(), font.faceIndex, &ftFace) != 0) {
      std::fprintf(stderr, "assetgen: cannot open font %s\n", font.path.c_str());
      return nullptr;
    }
    // Cairo does not take ownership of the FreeType face, which must stay open as long as the
    // Cairo face can use it. Attaching it as user data ties the two lifetimes together.
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    // Cairo tells user data apart by the address of the key, so the key has to be static; its
    // content does not matter.
    static cairo_user_data_key_t ownerKey;
    if (cairo_font_face_set_user_data(face, &ownerKey, ftFace, releaseFtFace) !=
        CAIRO_STATUS_SUCCESS) {
      // The callback was not attached, so the FreeType face must be closed by hand, after the
      // Cairo face that refers to it.
      cairo_font_face_destroy(face);
      FT_Done_Face(ftFace);
      return nullptr;
    }
    return face;
  }

  std::map<std::pair<std::string, int>, cairo_font_face_t*> faces_;
  bool failed_ = false;
};

FontCache& fontCache() {
  static FontCache cache;
  return cache;
}

// Fills and consumes the current path. top and bottom are the vertical ends of the gradient in
// user space, not letter sizes.
void fillLetters(cairo_t* cr, const TextLook& look, double top, double bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(gradient, 0, look.top.r, look.top.g, look.top.b, look.top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, look.bottom.r, look.bottom.g, look.bottom.b,
                                    look.bottom.a);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

}  // namespace

FontFile latinFont() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0};
}

FontFile chineseFont() {
  return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2};
}

FontFile fontFor(const std::string& utf8) {
  // In UTF-8 each byte of a non-ASCII character is 0x80 or above. The cast matters where char is
  // signed, since such bytes would be negative and pass as ASCII. An empty string counts as ASCII.
  // The choice covers the whole string, so one Chinese character moves its Latin letters to the
  // Chinese font too.
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? latinFont() : chineseFont();
}

cairo_font_face_t* fontFace(const FontFile& font) {
  return fontCache().get(font);
}

bool allFontsLoaded() {
  return !fontCache().failed();
}

Box measureText(cairo_t* cr, const std::string& utf8, const FontFile& font, double size) {
  cairo_font_face_t* face = fontFace(font);
  if (face == nullptr) return {};
  cairo_save(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8.c_str(), &ext);
  cairo_restore(cr);
  // x and y are the offset from the pen position on the baseline to the top left of the ink, so y
  // is normally negative. drawText relies on this to place the ink rather than the pen.
  return {ext.x_bearing, ext.y_bearing, ext.width, ext.height};
}

bool drawText(cairo_t* cr, const std::string& utf8, const FontFile& font, const TextLook& look,
              double cx, double cy, double maxWidth) {
  cairo_font_face_t* face = fontFace(font);
  if (face == nullptr) return false;
  double size = look.size;
  Box ink = measureText(cr, utf8, font, size);
  // Half the outline shows on each side, which adds one full outlineWidth, and the shadow sticks
  // out on one side only.
  const double fullWidth = ink.w + look.outlineWidth + look.shadowOffset;
  if (fullWidth > maxWidth && ink.w > 0) {
    // Only the letters shrink; outline and shadow keep their widths and are taken off first. With
    // maxWidth 200, outline 4, shadow 2 and ink 388 wide, the scale is 194 / 388 = 0.5, so size 32
    // becomes 16.
    const double scale = (maxWidth - look.outlineWidth - look.shadowOffset) / ink.w;
    // The floor keeps the font size positive even when outline and shadow use up maxWidth.
    size *= std::max(0.1, scale);
    ink = measureText(cr, utf8, font, size);
  }
  // Centres letters and shadow together. With cx 100, ink.w 40, ink.x 3 and shadow 2, x is 76: the
  // ink covers 79 to 119 and the shadow ends at 121, so the middle is 100.
  const double x = cx - ink.w / 2 - ink.x - look.shadowOffset / 2;
  const double y = cy - ink.h / 2 - ink.y - look.shadowOffset / 2;
  cairo_save(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (look.shadowOffset > 0) {
    // The shadow is drawn first so the letters cover it. cairo_text_path starts at the current
    // point, so both passes need their own move.
    cairo_move_to(cr, x + look.shadowOffset, y + look.shadowOffset);
    cairo_text_path(cr, utf8.c_str());
    setSource(cr, look.outline.withAlpha(0.55));
    cairo_set_line_width(cr, look.outlineWidth);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, utf8.c_str());
  setSource(cr, look.outline);
  cairo_set_line_width(cr, look.outlineWidth);
  // Stroking before filling lets the fill cover the inner half of the outline, so a thick outline
  // does not eat into the strokes of the letters.
  cairo_stroke_preserve(cr);
  fillLetters(cr, look, y + ink.y, y + ink.y + ink.h);
  cairo_restore(cr);
  return true;
}

}  // namespace assetgen
