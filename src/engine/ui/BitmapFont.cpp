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
  pages_.assign(data_.pageFiles.size(), nullptr);
  return true;
}

Texture* BitmapFont::page(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return nullptr;
  return pages_[static_cast<std::size_t>(index)].get();
}

Texture* BitmapFont::loadPage(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return nullptr;
  RefPtr<Texture>& page = pages_[static_cast<std::size_t>(index)];
  if (!page) {
    page = TextureCache::getInstance()->addImage(folder_ + data_.pageFiles[std::size_t(index)]);
  }
  return page.get();
}

}  // namespace ov
