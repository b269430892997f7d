// The texture cache: pictures loaded by resource name through the file utilities' search paths,
// kept under that name until removed, so every screen asking for "comm_bg.png" shares one copy.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace ov {

class TextureCache {
 public:
  static TextureCache* getInstance();
  // Drops every cached texture (shutdown, before the drawing device goes).
  static void destroyInstance();

  // The texture of a resource name, loaded on first use. A second call with the same name
  // returns the cached texture. Null when no search path holds a readable picture of that name
  // (logged once by name). The cache holds one reference.
  Texture* addImage(const std::string& fileName);
  // The cached texture of the name; null when it is not cached (nothing is loaded).
  Texture* getTextureForKey(const std::string& fileName) const;
  // Forgets the texture; it lives on while sprites or frames still hold it.
  void removeTextureForKey(const std::string& fileName);
  // Forgets every texture that nothing but the cache holds.
  void removeUnusedTextures();

 private:
  TextureCache() = default;

  std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace ov
