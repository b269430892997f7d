// Layout works top down like the font file (y from the line's top), and flips to the node's
// y-up space once the block height is known. A line's width runs to its pen position or to its
// last glyph's right edge, whichever is further, so centring formulas never cut a glyph.
#include "engine/ui/LabelBMFont.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/ui/BitmapFontCache.h"
#include "engine/ui/Utf8.h"

namespace ov {
namespace {

std::string codePointName(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

}  // namespace

LabelBMFont::LabelBMFont() = default;

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile,
                                 TextHAlignment alignment) {
  return ov::create<LabelBMFont>(text, fntFile, alignment);
}

bool LabelBMFont::init(const std::string& text, const std::string& fntFile,
                       TextHAlignment alignment) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  font_ = BitmapFontCache::getInstance()->fontForFile(fntFile);
  fontName_ = fntFile;
  alignment_ = alignment;
  text_ = text;
  layout();
  return true;
}

void LabelBMFont::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  layout();
}

void LabelBMFont::layout() {
  glyphs_.clear();
  if (!font_ || text_.empty()) {
    setContentSize(Size());
    return;
  }
  const BitmapFontData& data = font_->data();
  struct LineExtent {
    std::size_t firstGlyph;
    float width;
  };
  std::vector<LineExtent> lines{{0, 0.0f}};
  float penX = 0.0f;
  char32_t previous = 0;
  for (char32_t c : decodeUtf8(text_)) {
    if (c == U'\n') {
      lines.push_back({glyphs_.size(), 0.0f});
      penX = 0.0f;
      previous = 0;
      continue;
    }
    if (c == U'\r') continue;
    const auto found = data.glyphs.find(c);
    if (found == data.glyphs.end()) {
      logErrorOnce("res", "font " + fontName_ + " has no glyph " + codePointName(c));
      continue;
    }
    const BitmapFontGlyph& glyph = found->second;
    // The page loads now, while the text is set, rather than in the middle of a frame.
    font_->loadPage(glyph.page);
    if (previous != 0) penX += static_cast<float>(data.kerning(previous, c));
    previous = c;
    const float left = penX + static_cast<float>(glyph.xOffset);
    const float top = static_cast<float>((lines.size() - 1) * data.lineHeight + glyph.yOffset);
    glyphs_.push_back(
        {c,
         Rect(left, top, static_cast<float>(glyph.width), static_cast<float>(glyph.height)),
         {static_cast<float>(glyph.x), static_cast<float>(glyph.y), static_cast<float>(glyph.width),
          static_cast<float>(glyph.height)},
         glyph.page});
    penX += static_cast<float>(glyph.xAdvance);
    lines.back().width =
        std::max({lines.back().width, penX, left + static_cast<float>(glyph.width)});
  }
  float width = 0.0f;
  for (const LineExtent& line : lines) width = std::max(width, line.width);
  const float height = static_cast<float>(lines.size() * data.lineHeight);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const std::size_t end = l + 1 < lines.size() ? lines[l + 1].firstGlyph : glyphs_.size();
    const float shift = (width - lines[l].width) * alignmentFactor(alignment_);
    for (std::size_t g = lines[l].firstGlyph; g < end; ++g) {
      Rect& r = glyphs_[g].local;
      // r.origin.y holds the distance from the block's top to the glyph's top so far.
      r = Rect(r.minX() + shift, height - r.minY() - r.size.height, r.size.width, r.size.height);
    }
  }
  setContentSize(Size(width, height));
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& worldTransform) {
  if (!font_ || getDisplayedOpacity() == 0) return;
  const Color4B color = displayedVertexColor(getDisplayedColor(), getDisplayedOpacity());
  for (const PlacedGlyph& glyph : glyphs_) {
    const Texture* page = font_->page(glyph.page);
    if (!page || glyph.local.size.width <= 0.0f || glyph.local.size.height <= 0.0f) continue;
    Vertex quad[4];
    fillTexturedQuad(worldTransform, glyph.local, glyph.pixels,
                     static_cast<float>(page->getPixelsWide()),
                     static_cast<float>(page->getPixelsHigh()), color, quad);
    renderer.drawQuad(page, BlendMode::Alpha, quad);
  }
}

}  // namespace ov
