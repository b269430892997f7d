// A bitmap-font label: UTF-8 text drawn with the glyphs of a BMFont ".fnt" file. Lines break at
// '\n' and are aligned left, centred or right inside the widest line; the content size is the
// laid-out text (widest line by line count x line height). Anchor (0.5, 0.5); colour and
// opacity tint the glyphs.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/TexturedQuad.h"
#include "engine/scene/Node.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/TextAlignment.h"

namespace ov {

class LabelBMFont : public Node {
 public:
  // One glyph of the laid-out text, in the label's own space.
  struct PlacedGlyph {
    char32_t character = 0;
    Rect local;               // points, origin at the label's lower-left corner
    TexturePixelRect pixels;  // the glyph in its page
    int page = 0;
  };

  // fntFile is a resource name ("btnFont.fnt"). A missing or damaged font is logged once by
  // name; the label then has no size and draws nothing.
  static LabelBMFont* create(const std::string& text, const std::string& fntFile,
                             TextHAlignment alignment = TextHAlignment::Left);

  // Public for ov::create; use the factory above.
  LabelBMFont();
  bool init(const std::string& text, const std::string& fntFile, TextHAlignment alignment);

  // Lays the text out again; the content size follows.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setAlignment(TextHAlignment alignment);
  TextHAlignment getAlignment() const { return alignment_; }

  // The glyphs as laid out, in text order (characters the font lacks are left out).
  const std::vector<PlacedGlyph>& getPlacedGlyphs() const { return glyphs_; }

  void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

 private:
  void layout();

  RefPtr<BitmapFont> font_;
  std::string fontName_;
  std::string text_;
  TextHAlignment alignment_ = TextHAlignment::Left;
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace ov
