// The sheets the asset generator wrote load through the sprite-frame cache, and every frame lies
// inside its texture. Skipped while the resource folder holds no sheets.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/FramesFile.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "support/ResourceReset.h"

namespace {

// Gathers the .plist names in the resource folder and loads each sheet through the shared
// SpriteFrameCache. It then parses the same file again to learn its frame names, and looks those
// up in the cache to hold their rects against the texture's pixel size.
TEST(GeneratedSheetsTest, EverySheetLoadsAndItsFramesLieInsideItsTexture) {
  std::vector<std::string> sheets;
  std::error_code ignored;
  // With an error code given, a missing folder yields an empty range instead of throwing, so the
  // test reaches the skip below.
  for (const auto& entry : std::filesystem::directory_iterator(OREVAULT_TEST_RES_DIR, ignored)) {
    if (entry.path().extension() == ".plist" &&
        !entry.path().filename().string().starts_with("wqgameinfo")) {
      sheets.push_back(entry.path().filename().string());
    }
  }
  if (sheets.empty()) GTEST_SKIP() << "no sheets generated in " << OREVAULT_TEST_RES_DIR;

  ovtest::useFreshResources({std::string(OREVAULT_TEST_RES_DIR) + "/"});
  ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
  for (const std::string& sheet : sheets) {
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet)) << sheet;
    std::string text;
    ASSERT_TRUE(ov::FileUtils::getInstance()->readFile(
        ov::FileUtils::getInstance()->fullPathForFilename(sheet), text));
    ov::FramesFile file;
    ASSERT_TRUE(ov::parseFramesFile(text, file)) << sheet;
    // Six is the length of ".plist": "btn.plist" has to name "btn.png".
    EXPECT_EQ(file.textureFileName, sheet.substr(0, sheet.size() - 6) + ".png") << sheet;
    for (const ov::FrameDescription& description : file.frames) {
      const ov::SpriteFrame* frame = cache->getSpriteFrameByName(description.name);
      ASSERT_NE(frame, nullptr) << description.name;
      const ov::Texture* texture = frame->getTexture();
      const ov::Rect& r = frame->getRect();
      // The rect keeps its unrotated size, but a rotated frame lies on its side in the texture:
      // one 40 wide and 70 high takes 70 across and 40 down.
      const float w = frame->isRotated() ? r.size.height : r.size.width;
      const float h = frame->isRotated() ? r.size.width : r.size.height;
      EXPECT_LE(r.minX() + w, texture->getPixelsWide()) << sheet << " " << description.name;
      EXPECT_LE(r.minY() + h, texture->getPixelsHigh()) << sheet << " " << description.name;
      EXPECT_GE(r.minX(), 0) << description.name;
      EXPECT_GE(r.minY(), 0) << description.name;
    }
    cache->removeSpriteFramesFromFile(sheet);
  }
  ovtest::resetServices();
}

}  // namespace
