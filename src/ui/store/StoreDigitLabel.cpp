// The cell size comes from the picture itself, so the art may change size without code changes.
#include "ui/store/StoreDigitLabel.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

ov::LabelAtlas* createStoreDigitLabel(const std::string& text, const StoreDigitAtlas& atlas) {
  int cellWidth = 0;
  int cellHeight = 0;
  if (const ov::Texture* map = ov::TextureCache::getInstance()->addImage(atlas.file)) {
    const ov::Size size = map->getContentSize();
    cellWidth = static_cast<int>(size.width) / atlas.cellCount;
    cellHeight = static_cast<int>(size.height);
  }
  return ov::LabelAtlas::create(text, atlas.file, cellWidth, cellHeight, atlas.firstCharacter);
}
