// Loading and unloading sprite sheets by frames-file name.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "RenderCacheFixture.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

using ovtest::SheetFrame;

// Writes small sheets to the resource folder, loads them through the shared SpriteFrameCache and
// checks what can then be looked up by frame name. A load takes a frames file, brings its texture
// into TextureCache and makes the frames; a removal goes by the names listed in the file. Failed
// loads and lookups are also checked through LogCapture, which has to exist before the call whose
// messages are counted.
class SpriteFrameCacheTest : public ovtest::RenderCacheFixture {
 protected:
  ov::SpriteFrameCache& cache() { return *ov::SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, LoadsFramesOnTheTextureTheMetadataNames) {
  // Each entry gives the name, the rect in the texture, the offset, the rotated flag and the
  // untrimmed size, which come back below through getRect, getOffset, isRotated and
  // getOriginalSize.
  writeSheet("menu", {{"btn_a.png", "{{2,2},{20,10}}", "{1,-1}", false, "{24,14}"},
                      {"btn_b.png", "{{30,2},{10,20}}", "{0,0}", true, "{10,20}"}});
  ASSERT_TRUE(cache().addSpriteFramesWithFile("menu.plist"));

  ov::Texture* texture = ov::TextureCache::getInstance()->getTextureForKey("menu.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPixelsWide(), 64);
  ov::SpriteFrame* a = cache().getSpriteFrameByName("btn_a.png");
  ov::SpriteFrame* b = cache().getSpriteFrameByName("btn_b.png");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->getTexture(), texture);
  EXPECT_EQ(a->getRect(), ov::Rect(2, 2, 20, 10));
  EXPECT_EQ(a->getOffset(), ov::Vec2(1, -1));
  EXPECT_EQ(a->getOriginalSize(), ov::Size(24, 14));
  EXPECT_TRUE(b->isRotated());
}

TEST_F(SpriteFrameCacheTest, AddingALoadedFileAgainKeepsTheFramesItMade) {
  writeSheet("comm", {{"c_frame.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"}});
  ASSERT_TRUE(cache().addSpriteFramesWithFile("comm.plist"));
  ov::SpriteFrame* first = cache().getSpriteFrameByName("c_frame.png");
  ASSERT_TRUE(cache().addSpriteFramesWithFile("comm.plist"));
  // Comparing pointers, not contents, shows that the second add did not build a replacement frame.
  EXPECT_EQ(cache().getSpriteFrameByName("c_frame.png"), first);
}

TEST_F(SpriteFrameCacheTest, RemovingAFileTakesOutEveryNameItListedAndAllowsReloading) {
  writeSheet("one", {{"shared.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"},
                     {"only_one.png", "{{8,0},{8,8}}", "{0,0}", false, "{8,8}"}});
  writeSheet("two", {{"only_two.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"},
                     {"shared.png", "{{8,0},{4,4}}", "{0,0}", false, "{4,4}"}});
  ASSERT_TRUE(cache().addSpriteFramesWithFile("one.plist"));
  ASSERT_TRUE(cache().addSpriteFramesWithFile("two.plist"));

  // The later sheet's frame replaced the earlier one's, and it goes with the first sheet too.
  cache().removeSpriteFramesFromFile("one.plist");
  // The lookups of removed names below are misses, and a miss writes to the log.
  ovtest::LogCapture log;
  EXPECT_EQ(cache().getSpriteFrameByName("only_one.png"), nullptr);
  EXPECT_EQ(cache().getSpriteFrameByName("shared.png"), nullptr);
  EXPECT_NE(cache().getSpriteFrameByName("only_two.png"), nullptr);
  EXPECT_FALSE(cache().isSpriteFramesFileLoaded("one.plist"));

  // Adding a file that counts as loaded keeps what is there, so a stale loaded mark could give
  // true here without restoring anything; the lookup afterwards rules that out.
  ASSERT_TRUE(cache().addSpriteFramesWithFile("one.plist"));
  EXPECT_NE(cache().getSpriteFrameByName("only_one.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, AMissingFrameIsNullAndReportedOnceByName) {
  ovtest::LogCapture log;
  EXPECT_EQ(cache().getSpriteFrameByName("no_such_frame_7.png"), nullptr);
  EXPECT_EQ(cache().getSpriteFrameByName("no_such_frame_7.png"), nullptr);
  EXPECT_EQ(log.count("missing frame no_such_frame_7.png"), 1);
}

TEST_F(SpriteFrameCacheTest, MissingSheetFilesFailWithoutChangingTheCache) {
  // This sheet's metadata is complete and only its picture is absent, so the load fails at the
  // texture and the log is expected to name the png. The garbled file instead breaks off before
  // its closing tags.
  ovtest::writeText(resource("lost_texture.plist"),
                    ovtest::framesFileText({{"lt.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"}},
                                           "lost_texture.png"));
  ovtest::writeText(resource("garbled.plist"), "<plist><dict>");
  ovtest::LogCapture log;
  EXPECT_FALSE(cache().addSpriteFramesWithFile("absent_sheet.plist"));
  EXPECT_FALSE(cache().addSpriteFramesWithFile("lost_texture.plist"));
  EXPECT_FALSE(cache().addSpriteFramesWithFile("garbled.plist"));
  EXPECT_FALSE(cache().isSpriteFramesFileLoaded("lost_texture.plist"));
  EXPECT_EQ(log.count("absent_sheet.plist"), 1);
  EXPECT_EQ(log.count("lost_texture.png"), 1);
  EXPECT_EQ(log.count("garbled.plist"), 1);
  // No frame may be left behind by a load whose texture was not found.
  EXPECT_EQ(cache().getSpriteFrameByName("lt.png"), nullptr);
}

}  // namespace
