#include "engine/ui/BitmapFont.h"

#include <utility>

namespace ov {

BitmapFont* BitmapFont::create(BitmapFontData data, std::vector<RefPtr<Texture>> pages) {
  return ov::create<BitmapFont>(std::move(data), std::move(pages));
}

bool BitmapFont::init(BitmapFontData data, std::vector<RefPtr<Texture>> pages) {
  data_ = std::move(data);
  pages_ = std::move(pages);
  return true;
}

Texture* BitmapFont::page(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return nullptr;
  return pages_[index].get();
}

}  // namespace ov
