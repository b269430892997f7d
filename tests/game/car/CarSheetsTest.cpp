// Vehicle parts name their animation frames by stem and count ("car0_chain" with 4 frames), so
// the models table is checked against the generated sheet of each vehicle: a missing name would
// be an empty part in play.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/car/CarModels.h"
#include "support/ResourceReset.h"

namespace {

class CarSheetsTest : public ::testing::Test {
 protected:
  void SetUp() override { ovtest::useFreshResources({std::string(OREVAULT_TEST_RES_DIR) + "/"}); }
  void TearDown() override { ovtest::resetServices(); }

  static ov::SpriteFrame* frame(const std::string& name) {
    return ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }

  // Every frame of the animation is in the cache, all of one size.
  static void expectAnimationFrames(const CarAnimation& animation) {
    if (animation.name == nullptr) return;
    ov::SpriteFrame* first = frame(std::string(animation.name) + "_0.png");
    ASSERT_NE(first, nullptr) << animation.name;
    for (int i = 1; i < animation.frames; ++i) {
      const std::string name = std::string(animation.name) + "_" + std::to_string(i) + ".png";
      ov::SpriteFrame* shown = frame(name);
      ASSERT_NE(shown, nullptr) << name;
      EXPECT_EQ(shown->getOriginalSize(), first->getOriginalSize()) << name;
    }
  }
};

TEST_F(CarSheetsTest, EachVehiclesSheetHoldsEveryPictureItsModelNames) {
  for (int type = 0; type < kCarTypeCount; ++type) {
    const std::string sheet = "car_" + std::to_string(type) + ".plist";
    ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet));
    const CarModel& model = kCarModels[static_cast<std::size_t>(type)];
    EXPECT_NE(frame(model.bodyFrame), nullptr) << model.bodyFrame;
    expectAnimationFrames(model.bodyAnimation);
    for (const CarPart& part : model.parts) {
      EXPECT_NE(frame(part.frame), nullptr) << part.frame;
      expectAnimationFrames(part.animation);
    }
    ov::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
  }
}

}  // namespace
