// The miner's moods: the still frame he starts with, how each mood's animation plays and ends,
// and the sound it starts with.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/player/Hero.h"
#include "game/player/HeroAnimations.h"
#include "game/player/PlayerTestWorld.h"
#include "support/CaseNames.h"
#include "support/EffectCount.h"

namespace {

// Drives a miner through his moods and reads back his sprite frame, his mood and the recorded
// sounds. The fixture supplies a scene, stepped frames at 60 a second and an audio log, and
// addHero puts a miner with index 0 on that scene, which is why the expected picture names carry
// "_0_". The tests set a mood, step a counted number of frames and compare, so the step counts are
// tied to the animations' delays. A table-driven subclass runs the same checks over four moods.
class HeroTest : public playertest::PlayerTestWorld {
 protected:
  Hero* addHero() {
    Hero* hero = Hero::create();
    hero->setHeroIndex(0);
    scene->addChild(hero);
    return hero;
  }
  static ov::SpriteFrame* frame(const std::string& name) {
    return ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }
  int timesPlayed(const std::string& sound) const {
    return ovtest::timesPlayed(audioCalls(), sound);
  }
};

TEST_F(HeroTest, ANewMinerStandsStillOnTheFirstBlinkFrame) {
  Hero* hero = addHero();
  EXPECT_EQ(hero->getHeroState(), HERO_BLINK);
  EXPECT_EQ(hero->getFirstFrame(), frame("blink_0_0.png"));
  EXPECT_EQ(hero->getSprite()->getSpriteFrame(), frame("blink_0_0.png"));
  // Two seconds is enough for a running blink to show itself; a new miner has no action running at
  // all.
  steps(120);
  EXPECT_EQ(hero->getSprite()->getSpriteFrame(), frame("blink_0_0.png"));
  EXPECT_EQ(hero->getSprite()->getNumberOfRunningActions(), 0u);
}

TEST_F(HeroTest, CachesEveryMoodAnimationUnderItsNameWithItsFramesAndPace) {
  addHero();
  for (const HeroAnimation& row : kHeroAnimations) {
    ov::Animation* animation = ov::AnimationCache::getInstance()->getAnimation(row.name);
    ASSERT_NE(animation, nullptr) << row.name;
    // Fatal, because back() below needs a list of the expected length.
    ASSERT_EQ(animation->getFrames().size(), static_cast<std::size_t>(row.frameCount)) << row.name;
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), row.secondsPerFrame) << row.name;
    // Pictures are numbered from 0, so a row of five frames must end with the one named
    // "_0_4.png".
    EXPECT_EQ(animation->getFrames().back().get(),
              frame(std::string(row.name) + "_0_" + std::to_string(row.frameCount - 1) + ".png"));
  }
}

struct MoodCase {
  HERO_STATE state;
  const char* sound;     // null: silent
  int framesUntilBlink;  // -1: the mood lasts until changed
};

// The mood's value indexes this array, so its order must follow HERO_STATE; a new state needs a
// new entry here.
void PrintTo(const MoodCase& c, std::ostream* out) {
  constexpr const char* kMoods[] = {"normal", "laugh", "strenuous", "angry", "blink"};
  *out << kMoods[c.state];
}

class HeroMoodTest : public HeroTest, public ::testing::WithParamInterface<MoodCase> {};

TEST_P(HeroMoodTest, PlaysTheMoodWithItsSoundAndFallsBackToBlinkingOnlyAfterThreePlays) {
  const MoodCase c = GetParam();
  Hero* hero = addHero();
  hero->setHeroState(c.state);
  EXPECT_EQ(hero->getHeroState(), c.state);
  if (c.sound != nullptr) {
    EXPECT_EQ(timesPlayed(c.sound), 1);
  }
  // Setting the mood he is already in must leave the sound count at one.
  hero->setHeroState(c.state);
  if (c.sound != nullptr) {
    EXPECT_EQ(timesPlayed(c.sound), 1) << "the same mood is not restarted";
  }
  if (c.framesUntilBlink < 0) {
    steps(300);
    EXPECT_EQ(hero->getHeroState(), c.state);
    EXPECT_EQ(hero->getSprite()->getNumberOfRunningActions(), 1u);
  } else {
    // Checks one frame before the expected end and one after, which leaves room for rounding.
    // Laughing lasts 0.72 s or 43.2 frames: frame 42 still laughs, frame 44 blinks. Anger lasts
    // 1.2 s or 72 frames: checked at 71 and 73.
    steps(c.framesUntilBlink - 1);
    EXPECT_EQ(hero->getHeroState(), c.state);
    steps(2);
    EXPECT_EQ(hero->getHeroState(), HERO_BLINK);
  }
}

INSTANTIATE_TEST_SUITE_P(Moods, HeroMoodTest,
                         ::testing::Values(MoodCase{HERO_NORMAL, nullptr, -1},
                                           MoodCase{HERO_STRENUOUS, "drop_hook.wav", -1},
                                           // 3 x 2 frames x 0.12 s
                                           MoodCase{HERO_LAUGH, "da_xiao.wav", 43},
                                           // 3 x 5 frames x 0.08 s
                                           MoodCase{HERO_ANGRY, "nao_huo.wav", 72}),
                         ovtest::CaseName());

TEST_F(HeroTest, BlinkingShowsTheStillFrameBetweenBlinksTwoSecondsApart) {
  Hero* hero = addHero();
  // The detour is needed: a new miner is already in HERO_BLINK, and setting the same mood again
  // would start nothing.
  hero->setHeroState(HERO_NORMAL);
  hero->setHeroState(HERO_BLINK);
  steps(6);  // 0.1 s: the second blink frame
  EXPECT_EQ(hero->getSprite()->getSpriteFrame(), frame("blink_0_1.png"));
  steps(6);  // the blink is over: the still frame again
  EXPECT_EQ(hero->getSprite()->getSpriteFrame(), frame("blink_0_0.png"));
  // 129 frames in all. The second blink begins at 0.16 + 2 = 2.16 s and its second picture at 2.24
  // s, so 2.15 s falls just before it and 2.25 s just inside.
  steps(117);  // 2.15 s: still resting, 2 s after the 0.16 s blink
  EXPECT_EQ(hero->getSprite()->getSpriteFrame(), frame("blink_0_0.png"));
  steps(6);  // 2.25 s: the second blink is half way
  EXPECT_EQ(hero->getSprite()->getSpriteFrame(), frame("blink_0_1.png"));
}

TEST_F(HeroTest, PausedMinerHoldsHisFrame) {
  Hero* hero = addHero();
  hero->setHeroState(HERO_NORMAL);
  steps(7);
  hero->pause();
  // Whichever picture is showing at the pause is the reference; the test does not depend on which
  // one it is.
  ov::SpriteFrame* held = hero->getSprite()->getSpriteFrame();
  steps(30);
  EXPECT_EQ(hero->getSprite()->getSpriteFrame(), held);
  EXPECT_TRUE(hero->isPaused());
  hero->resume();
  steps(5);
  EXPECT_NE(hero->getSprite()->getSpriteFrame(), held);
}

}  // namespace
