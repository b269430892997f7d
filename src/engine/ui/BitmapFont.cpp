#include "engine/ui/BitmapFont.h"

#include <utility>

#include "engine/render/TextureCache.h"

namespace ov {

BitmapFont* BitmapFont::create(BitmapFontData data, std::string folder) {
  return ov::create<BitmapFont>(std::move(data), std::move(folder));
}

bool BitmapFont::init(BitmapFontData data, std::string folder) {
  data_ = std::move(data);
  folder_ = std::move(folder);
  pages_.assign(data_.pageFiles.size(), {});
  return true;
}

Texture* BitmapFont::page(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return nullptr;
  Page& page = pages_[static_cast<std::size_t>(index)];
  if (!page.tried) {
    page.tried = true;
    page.texture = TextureCache::getInstance()->addImage(folder_ + data_.pageFiles[index]);
  }
  return page.texture.get();
}

bool BitmapFont::pageLoaded(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < pages_.size() &&
         pages_[static_cast<std::size_t>(index)].tried;
}

}  // namespace ov
