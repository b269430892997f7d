// Textures are keyed by the name the game asked for, not the resolved path, because the scenes
// release them by that same name.
#include "engine/render/TextureCache.h"

#include "engine/base/InstanceSlot.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace ov {

TextureCache* TextureCache::getInstance() {
  return InstanceSlot<TextureCache>::get([] { return new TextureCache(); });
}

void TextureCache::destroyInstance() {
  InstanceSlot<TextureCache>::reset();
}

Texture* TextureCache::addImage(const std::string& fileName) {
  if (Texture* cached = getTextureForKey(fileName)) return cached;
  const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fileName);
  if (fullPath.empty()) {
    logErrorOnce("res", "missing picture " + fileName);
    return nullptr;
  }
  Texture* texture = Texture::createWithFile(fullPath);
  if (texture) textures_[fileName] = texture;
  return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& fileName) const {
  const auto it = textures_.find(fileName);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& fileName) {
  textures_.erase(fileName);
}

void TextureCache::removeUnusedTextures() {
  std::erase_if(textures_,
                [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace ov
