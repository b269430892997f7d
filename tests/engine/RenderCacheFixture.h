// A resource folder of its own for each test, searched first, with the render caches emptied
// before and after so tests never see each other's pictures.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ScratchFolder.h"
#include "SheetFiles.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace ovtest {

class RenderCacheFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    resetCaches();
    ov::FileUtils::destroyInstance();
    ov::FileUtils::getInstance()->setSearchPaths({folder_.path()});
  }
  void TearDown() override {
    resetCaches();
    ov::FileUtils::destroyInstance();
  }

  // Path inside the test's resource folder.
  std::string resource(const std::string& name) const { return folder_.path() + name; }
  // A sheet "<stem>.plist" with texture "<stem>.png" of 64 x 64 pixels.
  void writeSheet(const std::string& stem, const std::vector<SheetFrame>& frames) {
    ASSERT_TRUE(writePng(resource(stem + ".png"), 64, 64));
    ASSERT_TRUE(writeText(resource(stem + ".plist"), framesFileText(frames, stem + ".png")));
  }

 private:
  static void resetCaches() {
    ov::AutoreleasePool::getInstance()->clear();
    ov::SpriteFrameCache::destroyInstance();
    ov::AnimationCache::destroyInstance();
    ov::TextureCache::destroyInstance();
  }

  ScratchFolder folder_;
};

}  // namespace ovtest
