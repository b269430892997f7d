// Frame animations from numbered sheet frames and picture files, and which of them are cached.
#include <gtest/gtest.h>

#include <string>

#include "engine/RenderCacheFixture.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "lib/tools/WQAnimationManager.h"

namespace {

class WQAnimationManagerTest : public ovtest::RenderCacheFixture {
 protected:
  // Puts frames stem_0.png ... stem_(count-1).png into the sprite-frame cache.
  static void addFrames(const std::string& stem, int count) {
    for (int i = 0; i < count; ++i) {
      // Each texture is one pixel wider than the one before, so the frames differ in size as well
      // as in name.
      ov::SpriteFrame* frame =
          ov::SpriteFrame::createWithTexture(ov::Texture::createEmpty(10 + i, 10));
      ov::SpriteFrameCache::getInstance()->addSpriteFrame(frame,
                                                          stem + "_" + std::to_string(i) + ".png");
    }
  }

  static WQAnimationManager* manager() { return WQAnimationManager::getInstance(); }
};

// The animation must hold the very frames of the cache, in number order, so the pointers are
// compared and not just the names or sizes.
TEST_F(WQAnimationManagerTest, BuildsNumberedFramesInOrderAndPlaysThemOnce) {
  addFrames("car0_chain", 4);
  ov::Animation* animation = manager()->getAnimationByName("car0_chain", 4, 0.1f);
  ASSERT_NE(animation, nullptr);
  ASSERT_EQ(animation->getFrames().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(animation->getFrames()[i].get(),
              ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                  "car0_chain_" + std::to_string(i) + ".png"));
  }
  EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
  EXPECT_EQ(animation->getLoops(), 1u);
}

// The cache goes by name alone, so the first request fixes both the frames and the delay. All six
// frames exist, yet the second request still gets three frames at 0.2 s; a caller who needs
// another count or speed cannot get it under the same name.
TEST_F(WQAnimationManagerTest, LaterRequestsGetTheCachedAnimationWhateverTheirCount) {
  addFrames("bomb", 6);
  ov::Animation* first = manager()->getAnimationByName("bomb", 3, 0.2f);
  ov::Animation* second = manager()->getAnimationByName("bomb", 6, 0.05f);
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->getFrames().size(), 3u);
  EXPECT_FLOAT_EQ(second->getDelayPerUnit(), 0.2f);
}

// An empty animation is cached like any other, so asking too early with a count of 0 also decides
// what a later request for three frames gets.
TEST_F(WQAnimationManagerTest, NoFramesGivesAnEmptyCachedAnimation) {
  ov::Animation* empty = manager()->getAnimationByName("nothing", 0, 0.1f);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->getFrames().empty());
  EXPECT_EQ(manager()->getAnimationByName("nothing", 3, 0.1f), empty);
}

// Cutting at the last underscore turns car0_chain_0.png into car0_chain; cutting at the first
// would leave car0. The result shares its cache entry with getAnimationByName.
TEST_F(WQAnimationManagerTest, FirstFrameNameIsCutAtItsLastUnderscore) {
  addFrames("car0_chain", 2);
  ov::Animation* byFirst = manager()->getAnimationByFirstFrameName("car0_chain_0.png", 2, 0.1f);
  EXPECT_EQ(byFirst, manager()->getAnimationByName("car0_chain", 2, 0.1f));
  EXPECT_EQ(byFirst->getFrames().size(), 2u);
}

// The pictures are read from files and not from the sprite-frame cache, so they are written to the
// resource folder first.
TEST_F(WQAnimationManagerTest, PicturesMakeANewUncachedAnimationEveryTime) {
  ASSERT_TRUE(ovtest::writePng(resource("flash_0.png"), 8, 8));
  ASSERT_TRUE(ovtest::writePng(resource("flash_1.png"), 8, 8));
  ov::Animation* first = manager()->getAnimationByNameFromPic("flash", 2, 0.25f);
  ov::Animation* second = manager()->getAnimationByNameFromPic("flash", 2, 0.25f);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->getFrames().size(), 2u);
  EXPECT_FLOAT_EQ(first->getDelayPerUnit(), 0.25f);
  EXPECT_FALSE(first->getRestoreOriginalFrame());
  // Had the picture animation been cached, this would return its two frames. No sheet frames named
  // flash_0.png and flash_1.png exist, so missing frames are left out and the animation comes back
  // empty, not null.
  EXPECT_EQ(manager()->getAnimationByName("flash", 2, 0.25f)->getFrames().size(), 0u);
}

}  // namespace
