// The texture cache shares one texture per name and lets go of unused ones.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "RenderCacheFixture.h"
#include "engine/render/TextureCache.h"

namespace {

// Checks that TextureCache hands out one texture per file name, leaves no entry for a picture that
// failed to load, and gives up its textures without destroying those still held elsewhere. Sharing
// is shown by comparing pointers.
class TextureCacheTest : public ovtest::RenderCacheFixture {
 protected:
  ov::TextureCache& cache() { return *ov::TextureCache::getInstance(); }
};

TEST_F(TextureCacheTest, ASecondAddOfTheSameNameReturnsTheCachedTexture) {
  ASSERT_TRUE(ovtest::writePng(resource("bg.png"), 30, 20));
  ov::Texture* first = cache().addImage("bg.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getContentSize(), ov::Size(30, 20));
  EXPECT_EQ(cache().addImage("bg.png"), first);
  EXPECT_EQ(cache().getTextureForKey("bg.png"), first);
}

TEST_F(TextureCacheTest, AMissingPictureIsNullAndReportedOnceByName) {
  ovtest::LogCapture log;
  EXPECT_EQ(cache().addImage("never_drawn_1.png"), nullptr);
  EXPECT_EQ(cache().addImage("never_drawn_1.png"), nullptr);
  EXPECT_EQ(log.count("never_drawn_1.png"), 1);
  EXPECT_EQ(cache().getTextureForKey("never_drawn_1.png"), nullptr);
}

TEST_F(TextureCacheTest, RemovingKeepsTexturesAliveForTheirHolders) {
  ASSERT_TRUE(ovtest::writePng(resource("held.png"), 4, 4));
  ASSERT_TRUE(ovtest::writePng(resource("loose.png"), 4, 4));
  ov::RefPtr<ov::Texture> held = cache().addImage("held.png");
  cache().addImage("loose.png");
  // Clearing the pool lets go of references it may still hold on the new textures. After that
  // loose.png belongs to the cache alone and counts as unused, while held.png has a second owner.
  ov::AutoreleasePool::getInstance()->clear();

  cache().removeUnusedTextures();
  EXPECT_EQ(cache().getTextureForKey("held.png"), held.get());
  EXPECT_EQ(cache().getTextureForKey("loose.png"), nullptr);

  // Removal by name drops the entry even though the texture is in use.
  cache().removeTextureForKey("held.png");
  EXPECT_EQ(cache().getTextureForKey("held.png"), nullptr);
  EXPECT_EQ(held->getPixelsWide(), 4);
}

}  // namespace
