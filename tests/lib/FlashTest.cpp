// The star flash: each type shows its star with its motion, neighbours keep out of step, and
// the size scales the star about its centre.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/render/Sprite.h"
#include "lib/flash/Flash.h"
#include "lib/options/CurrentOptions.h"
#include "support/CaseNames.h"
#include "support/DataFixture.h"

namespace {

class FlashTest : public ovtest::DataFixture {
 protected:
  // The base fixture is set up first, then the scene that addFlash adds to. The sheet holds the
  // star frames, and a failed ASSERT here keeps the test body from running against an empty cache.
  void SetUp() override {
    DataFixture::SetUp();
    scene_ = runEmptyScene();
    ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist"));
  }

  Flash* addFlash(STAR_TYPE type) {
    Flash* flash = Flash::create();
    flash->setType(type);
    scene_->addChild(flash);
    return flash;
  }

  static ov::SpriteFrame* frame(const std::string& name) {
    return ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }

  ov::Scene* scene_ = nullptr;
};

struct StarCase {
  STAR_TYPE type;
  const char* frame;
  bool spins;
};

// The label is the frame name up to its dot plus the motion, such as "star_0 spinning", which is
// different for each of the six cases.
void PrintTo(const StarCase& c, std::ostream* out) {
  const std::string frame = c.frame;
  *out << frame.substr(0, frame.find('.')) << (c.spins ? " spinning" : " blinking");
}

// FlashTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FlashTypeTest : public FlashTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(FlashTypeTest, ShowsItsStarWithItsMotion) {
  const StarCase& c = GetParam();
  Flash* flash = addFlash(c.type);
  EXPECT_EQ(flash->getStar()->getSpriteFrame(), frame(c.frame));
  steps(75);  // 1.25 s: a spin is a fifth of the way round, a blink halfway out
  const ov::Sprite* star = flash->getStar();
  // Each motion must leave the other's property alone: a spin stays fully opaque and a blink stays
  // upright. The spin makes 360 degrees in 6 s, so 1.25 s gives 75.
  if (c.spins) {
    EXPECT_NEAR(star->getRotation(), 75.0f, 0.5f);
    EXPECT_EQ(star->getOpacity(), 255);
  } else {
    EXPECT_NEAR(star->getOpacity(), 127, 2);
    EXPECT_EQ(star->getRotation(), 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, FlashTypeTest,
                         ::testing::Values(StarCase{STAR0_BLINK, "star_0.png", false},
                                           StarCase{STAR0_SPIN, "star_0.png", true},
                                           StarCase{STAR1_BLINK, "star_1.png", false},
                                           StarCase{STAR1_SPIN, "star_1.png", true},
                                           StarCase{STAR2_BLINK, "star_2.png", false},
                                           StarCase{STAR2_SPIN, "star_2.png", true}),
                         ovtest::CaseName());

TEST_F(FlashTest, ASpinTurnsOnceEverySixToSevenSeconds) {
  Flash* flash = addFlash(STAR0_SPIN);
  // At 60 steps a second this is 6 s, one whole turn. fmod folds the 360 degrees to zero, and the
  // star then rests there until its wait is over.
  steps(360);
  EXPECT_NEAR(std::fmod(flash->getStar()->getRotation(), 360.0f), 0.0f, 0.5f);
  steps(60);  // the random wait is under a second
  EXPECT_GT(flash->getStar()->getRotation(), 360.0f);
}

// The seed fixes the std::rand sequence, so the outcome does not vary from run to run. After 7.5 s
// and a wait of under a second, each star is 30 to 90 degrees into its second turn, so neither is
// still resting at 360.
TEST_F(FlashTest, FlashesCreatedTogetherDrawTheirWaitsApart) {
  std::srand(7);
  Flash* first = addFlash(STAR1_SPIN);
  Flash* second = addFlash(STAR1_SPIN);
  steps(450);  // 7.5 s: both are into their second turn, each after its own wait
  EXPECT_GT(std::abs(first->getStar()->getRotation() - second->getStar()->getRotation()), 0.5f);
}

// A new flash already shows star_0.png, and a type outside the six leaves that picture in place
// and starts no action.
TEST_F(FlashTest, AnUnknownTypeChangesNothing) {
  Flash* flash = addFlash(static_cast<STAR_TYPE>(6));
  EXPECT_EQ(flash->getStar()->getSpriteFrame(), frame("star_0.png"));
  EXPECT_EQ(flash->getStar()->getNumberOfRunningActions(), 0u);
}

TEST_F(FlashTest, CalmEffectsKeepEveryStarStill) {
  // Installed before the flashes are made, so the option is in force when setType would start a
  // motion. One blinking and one spinning type are tried, for the same 75 steps that show clear
  // motion above.
  PlayerOptions calm;
  calm.calmEffects = true;
  CurrentOptions::install(calm);
  for (STAR_TYPE type : {STAR0_BLINK, STAR1_SPIN}) {
    Flash* flash = addFlash(type);
    steps(75);
    EXPECT_EQ(flash->getStar()->getNumberOfRunningActions(), 0u) << type;
    EXPECT_EQ(flash->getStar()->getOpacity(), 255) << type;
    EXPECT_EQ(flash->getStar()->getRotation(), 0.0f) << type;
  }
}

// After a quarter turn the box's width comes from the picture's height, scaled by 0.75. The middle
// staying at 0, 0 shows that both the turn and the scale work about the centre.
TEST_F(FlashTest, SizeScalesTheStarAboutItsCentre) {
  Flash* flash = addFlash(STAR2_SPIN);
  flash->setSize(0.75f);
  // The content size is the picture's own, without the scale, which is why the expected width
  // multiplies it by 0.75.
  const ov::Size picture = flash->getStar()->getContentSize();
  steps(90);  // a quarter turn
  const ov::Rect box = flash->getStar()->getBoundingBox();
  EXPECT_NEAR(box.size.width, picture.height * 0.75f, 0.5f);
  EXPECT_NEAR(box.midX(), 0.0f, 0.5f);
  EXPECT_NEAR(box.midY(), 0.0f, 0.5f);
}

}  // namespace
