// A test's resource world from scratch: every service reset (so the pool and the picture, frame,
// animation and font caches are empty) and file utilities that search only the folders the test
// names. Every fixture that loads pictures goes through here, so no test sees another test's
// textures.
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
#include "support/ServiceReset.h"

namespace ovtest {

inline void useFreshResources(std::vector<std::string> searchPaths) {
  resetServices();
  ov::FileUtils::getInstance()->setSearchPaths(std::move(searchPaths));
}

}  // namespace ovtest
