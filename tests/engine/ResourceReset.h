// The start and end of a test's resource world: an empty autorelease pool, empty picture, frame,
// animation and font caches, and a FileUtils that searches only the folders the test names. Every
// fixture that loads pictures goes through here, so no test sees another test's textures.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/BitmapFontCache.h"
#include "engine/ui/SystemFontCache.h"

namespace ovtest {

// Drains the pool first so autoreleased nodes let go of their textures, then drops every cache
// and FileUtils; the next getInstance() of each starts empty.
inline void resetResources() {
  ov::AutoreleasePool::getInstance()->clear();
  ov::BitmapFontCache::destroyInstance();
  ov::SystemFontCache::destroyInstance();
  ov::SpriteFrameCache::destroyInstance();
  ov::AnimationCache::destroyInstance();
  ov::TextureCache::destroyInstance();
  ov::FileUtils::destroyInstance();
}

// resetResources(), then a FileUtils that searches exactly these folders, in order.
inline void useFreshResources(std::vector<std::string> searchPaths) {
  resetResources();
  ov::FileUtils::getInstance()->setSearchPaths(std::move(searchPaths));
}

}  // namespace ovtest
