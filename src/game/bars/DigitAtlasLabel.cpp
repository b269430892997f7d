// The cell size comes from the picture itself, so the art may change size without code changes.
#include "game/bars/DigitAtlasLabel.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr int kDigitCells = 10;

}  // namespace

ov::LabelAtlas* createDigitAtlasLabel(const std::string& text, const std::string& charMapFile) {
  int cellWidth = 0;
  int cellHeight = 0;
  if (const ov::Texture* map = ov::TextureCache::getInstance()->addImage(charMapFile)) {
    const ov::Size size = map->getContentSize();
    cellWidth = static_cast<int>(size.width / kDigitCells);
    cellHeight = static_cast<int>(size.height);
  }
  return ov::LabelAtlas::create(text, charMapFile, cellWidth, cellHeight, '0');
}
