// Sprites: size and placement from their frame, texture corners for rotated and flipped
// frames, and the empty sprite that stands in for a missing picture.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "RenderCacheFixture.h"
#include "engine/action/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Checks the quad a sprite builds from its SpriteFrame: where the trimmed picture sits inside the
// untrimmed box, and which texture corner each vertex takes. Other tests cover missing pictures,
// drawing through a NullRenderer that counts quads, and frames swapped by Animate as the Director
// steps. The enumerators index the four vertices of localQuad and drawQuad, so their order must
// stay that of the quad: bottom left, bottom right, top left, top right.
enum Corner { kBL, kBR, kTL, kTR };

class SpriteTest : public ovtest::RenderCacheFixture {
 protected:
  void SetUp() override {
    RenderCacheFixture::SetUp();
    // With 100 x 50 texels, the frame at (10, 5) sized 20 x 10 covers u 0.1 to 0.3 and v 0.1 to
    // 0.3.
    texture_ = ov::Texture::createEmpty(100, 50);
  }
  // A trimmed frame: 20 x 10 picture at (10, 5) of the texture, from a 40 x 30 original.
  ov::SpriteFrame* trimmedFrame(bool rotated, ov::Vec2 offset = {3, -2}) {
    return ov::SpriteFrame::create(texture_.get(), ov::Rect(10, 5, 20, 10), rotated, offset,
                                   ov::Size(40, 30));
  }

  ov::RefPtr<ov::Texture> texture_;
};

TEST_F(SpriteTest, ContentSizeIsTheSourceSizeAndTheAnchorIsTheCentre) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrame(trimmedFrame(false));
  EXPECT_EQ(sprite->getContentSize(), ov::Size(40, 30));
  EXPECT_EQ(sprite->getAnchorPoint(), ov::Vec2(0.5f, 0.5f));
}

TEST_F(SpriteTest, TheTrimmedPictureSitsAtItsOffsetFromTheCentre) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrame(trimmedFrame(false));
  const auto& quad = sprite->localQuad();
  // Centre (20, 15) moved by (3, -2), picture 20 x 10.
  EXPECT_EQ(quad[kBL].position, ov::Vec2(13, 8));
  EXPECT_EQ(quad[kTR].position, ov::Vec2(33, 18));
  // Positions grow upwards but v grows downwards, so the bottom edge takes the larger v: (5 + 10)
  // / 50 = 0.3, against 5 / 50 = 0.1 at the top.
  EXPECT_EQ(quad[kBL].texCoord, ov::Vec2(0.1f, 0.3f));
  EXPECT_EQ(quad[kTR].texCoord, ov::Vec2(0.3f, 0.1f));
}

TEST_F(SpriteTest, ARotatedFrameTakesItsTextureCornersAQuarterTurnRound) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrame(trimmedFrame(true, {}));
  const auto& quad = sprite->localQuad();
  // Stored 10 wide and 20 high at (10, 5): u 0.1..0.2, v 0.1..0.5.
  EXPECT_EQ(quad[kBL].position, ov::Vec2(10, 10));
  EXPECT_EQ(quad[kTR].position, ov::Vec2(30, 20));
  // The drawn box stays 20 x 10 while the stored one is 10 x 20, so going from left to right along
  // the picture's bottom edge moves down the texture, v 0.1 to 0.5 at a fixed u of 0.1. The top
  // edge lies at u 0.2.
  EXPECT_EQ(quad[kBL].texCoord, ov::Vec2(0.1f, 0.1f));
  EXPECT_EQ(quad[kBR].texCoord, ov::Vec2(0.1f, 0.5f));
  EXPECT_EQ(quad[kTL].texCoord, ov::Vec2(0.2f, 0.1f));
  EXPECT_EQ(quad[kTR].texCoord, ov::Vec2(0.2f, 0.5f));
}

TEST_F(SpriteTest, FlippingMirrorsThePictureAndItsOffsetInsideTheBox) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrame(trimmedFrame(false));
  sprite->setFlippedX(true);
  const auto& quad = sprite->localQuad();
  EXPECT_EQ(quad[kBL].position, ov::Vec2(7, 8));  // 40 - 33
  // The vertices keep their corners of the box and only the u values trade places, so kBL is still
  // the left one.
  EXPECT_EQ(quad[kBL].texCoord, ov::Vec2(0.3f, 0.3f));
  EXPECT_EQ(quad[kBR].texCoord, ov::Vec2(0.1f, 0.3f));
  // The first flip is undone so that the vertical one is measured alone and x returns to 13.
  sprite->setFlippedX(false);
  sprite->setFlippedY(true);
  EXPECT_EQ(sprite->localQuad()[kBL].position, ov::Vec2(13, 12));  // 30 - 18
  EXPECT_EQ(sprite->localQuad()[kBL].texCoord, ov::Vec2(0.1f, 0.1f));
}

TEST_F(SpriteTest, SwappingTheFrameTakesTheNewSourceSize) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrame(trimmedFrame(false));
  sprite->setDisplayFrame(ov::SpriteFrame::createWithTexture(texture_.get()));
  EXPECT_EQ(sprite->getContentSize(), ov::Size(100, 50));
  EXPECT_EQ(sprite->getDisplayFrame()->getTexture(), texture_.get());
}

TEST_F(SpriteTest, AMissingFrameOrFileGivesAnEmptySpriteThatDrawsNothing) {
  ovtest::LogCapture log;
  ov::Sprite* fromFrame = ov::Sprite::createWithSpriteFrameName("vanished_frame.png");
  ov::Sprite* fromFile = ov::Sprite::create("vanished_file.png");
  // Asking for the same missing name twice is what gives the count of 1 below its meaning.
  ov::Sprite* again = ov::Sprite::createWithSpriteFrameName("vanished_frame.png");
  for (ov::Sprite* sprite : {fromFrame, fromFile, again}) {
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), ov::Size());
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
  }
  EXPECT_EQ(log.count("vanished_frame.png"), 1);
  EXPECT_EQ(log.count("vanished_file.png"), 1);

  // The sprite has no frame to draw from, so draw must submit nothing. The stats are read after
  // endFrame, as they describe the last finished frame.
  ov::NullRenderer renderer;
  renderer.beginFrame({});
  fromFrame->draw(renderer, ov::AffineTransform::identity());
  renderer.endFrame();
  EXPECT_EQ(renderer.lastFrameStats().quads, 0);
}

TEST_F(SpriteTest, AMissingNameKeepsTheFrameShownNow) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrame(trimmedFrame(false));
  ov::SpriteFrame* shown = sprite->getSpriteFrame();
  ovtest::LogCapture log;
  sprite->setSpriteFrame("not_in_any_sheet.png");
  EXPECT_EQ(sprite->getSpriteFrame(), shown);
  EXPECT_EQ(log.count("not_in_any_sheet.png"), 1);
}

TEST_F(SpriteTest, DrawsOneQuadInWorldSpaceWithTheDisplayedOpacity) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrame(trimmedFrame(false, {}));
  sprite->setOpacity(128);
  struct Recorder : ov::NullRenderer {
    void drawQuad(const ov::Texture* texture, ov::BlendMode blend,
                  const ov::Vertex (&quad)[4]) override {
      // The quad is passed by reference, so its vertices are copied to be looked at after the
      // draw.
      std::copy(std::begin(quad), std::end(quad), last);
      // Passing the call on lets the base class count the quad, which the stats check below relies
      // on.
      NullRenderer::drawQuad(texture, blend, quad);
    }
    ov::Vertex last[4];
  } renderer;
  renderer.beginFrame({});
  sprite->draw(renderer, ov::AffineTransform::translation(100, 200));
  renderer.endFrame();
  EXPECT_EQ(renderer.lastFrameStats().quads, 1);
  // Without an offset the picture starts at ((40 - 20) / 2, (30 - 10) / 2) = (10, 10) in the box,
  // and the translation adds (100, 200).
  EXPECT_EQ(renderer.last[kBL].position, ov::Vec2(110, 210));
  EXPECT_EQ(renderer.last[kBL].color.a, 128);
}

TEST_F(SpriteTest, AnimateSwapsFramesAndSizesAndCanPutTheEarlierFrameBack) {
  ov::Director* director = ov::Director::getInstance();
  ov::Scene* scene = ov::Scene::create();
  // The size of 8 x 8 differs from both animation frames, so the recorded sizes tell all three
  // apart.
  ov::SpriteFrame* original = ov::SpriteFrame::createWithTexture(ov::Texture::createEmpty(8, 8));
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrame(original);
  scene->addChild(sprite);
  director->runWithScene(scene);
  director->step(1.0f / 60);

  ov::SpriteFrame* first = trimmedFrame(false);
  ov::SpriteFrame* second = ov::SpriteFrame::createWithTexture(texture_.get());
  ov::Animation* animation = ov::Animation::create({first, second}, 0.1f);
  animation->setRestoreOriginalFrame(true);
  EXPECT_FLOAT_EQ(animation->getDuration(), 0.2f);
  sprite->runAction(ov::Animate::create(animation));

  std::vector<ov::SpriteFrame*> shown;
  std::vector<ov::Size> sizes;
  // Fourteen steps come to about 0.233 s, past the 0.2 s of the animation. Index n holds the state
  // after step n + 1, so index 13 is read two steps after the nominal end and does not hang on
  // float rounding at exactly 0.2 s.
  for (int frame = 0; frame < 14; ++frame) {
    director->step(1.0f / 60);
    shown.push_back(sprite->getSpriteFrame());
    sizes.push_back(sprite->getContentSize());
  }
  EXPECT_EQ(shown[0], first);
  EXPECT_EQ(sizes[0], ov::Size(40, 30));
  EXPECT_EQ(shown[4], first);
  EXPECT_EQ(shown[5], second);  // the sixth step reaches 0.1 s
  EXPECT_EQ(sizes[5], ov::Size(100, 50));
  EXPECT_EQ(shown[13], original);
  EXPECT_EQ(sizes[13], ov::Size(8, 8));
  // The director is a singleton, so it is destroyed here to keep this scene from reaching later
  // tests.
  ov::Director::destroyInstance();
}

}  // namespace
