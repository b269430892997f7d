// Cells run left to right and then down the picture, so a map may hold several rows. A character
// outside the map keeps its place in the text but draws nothing.
#include "engine/ui/LabelAtlas.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/render/TexturedQuad.h"

namespace ov {

LabelAtlas::LabelAtlas() = default;

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, int startCharMap) {
  return ov::create<LabelAtlas>(text, charMapFile, itemWidth, itemHeight, startCharMap);
}

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth,
                      int itemHeight, int startCharMap) {
  if (!Node::init()) return false;
  texture_ = TextureCache::getInstance()->addImage(charMapFile);
  itemWidth_ = std::max(itemWidth, 0);
  itemHeight_ = std::max(itemHeight, 0);
  startChar_ = startCharMap;
  setString(text);
  return true;
}

void LabelAtlas::setString(const std::string& text) {
  text_ = text;
  setContentSize(Size(static_cast<float>(text_.size()) * static_cast<float>(itemWidth_),
                      static_cast<float>(itemHeight_)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& worldTransform) {
  if (!texture_ || itemWidth_ == 0 || itemHeight_ == 0 || getDisplayedOpacity() == 0) return;
  const int columns = texture_->getPixelsWide() / itemWidth_;
  const int cells = columns * (texture_->getPixelsHigh() / itemHeight_);
  const Color4B color = displayedVertexColor(getDisplayedColor(), getDisplayedOpacity());
  const float w = static_cast<float>(itemWidth_), h = static_cast<float>(itemHeight_);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const int cell = static_cast<unsigned char>(text_[i]) - startChar_;
    if (cell < 0 || cell >= cells) continue;
    const TexturePixelRect pixels{static_cast<float>(cell % columns) * w,
                                  static_cast<float>(cell / columns) * h, w, h};
    Vertex quad[4];
    fillTexturedQuad(worldTransform, Rect(static_cast<float>(i) * w, 0.0f, w, h), pixels,
                     static_cast<float>(texture_->getPixelsWide()),
                     static_cast<float>(texture_->getPixelsHigh()), color, quad);
    renderer.drawQuad(texture_.get(), BlendMode::Alpha, quad);
  }
}

}  // namespace ov
