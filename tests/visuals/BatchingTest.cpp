// Draw calls: the visual nodes go through the same renderer calls as sprites, so a screen built
// from one sheet is one draw call, whatever mix of sprites, menu faces and timers it holds.
#include <gtest/gtest.h>

#include "VisualsTestSupport.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

class BatchingTest : public ovtest::VisualsTest {
 protected:
  void SetUp() override {
    VisualsTest::SetUp();
    ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist"));
    scene_ = runScene();
  }
  ov::Renderer::FrameStats drawnStats() {
    director()->setRenderer(&renderer_);
    director()->step(0.0f);
    director()->setRenderer(nullptr);
    return renderer_.lastFrameStats();
  }

  ov::NullRenderer renderer_;
  ov::Scene* scene_ = nullptr;
};

TEST_F(BatchingTest, ManySpritesMenuFacesAndTimersOfOneSheetAreOneDrawCall) {
  const char* frames[] = {"btn_nor.png", "star_0.png", "star_1.png", "btn_back_normal.png"};
  for (int i = 0; i < 200; ++i) {
    auto* sprite = ov::Sprite::createWithSpriteFrameName(frames[i % 4]);
    sprite->setPosition(float(i % 20) * 50, float(i / 20) * 60);
    scene_->addChild(sprite);
  }
  ov::Menu* menu = ov::Menu::create(
      {ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName("btn_nor.png"),
                                  ov::Sprite::createWithSpriteFrameName("btn_dow.png"))});
  scene_->addChild(menu);
  auto* timer = ov::ProgressTimer::create(ov::Sprite::createWithSpriteFrameName("btn_nor.png"));
  timer->setPercentage(60);
  scene_->addChild(timer);
  const auto stats = drawnStats();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.quads, 201);  // the timer's triangles are not quads
}

}  // namespace
