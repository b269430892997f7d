// The miner's moods as frame animations of the hero sheet, each played the way its row says.
#include "game/player/Hero.h"

#include <cstdio>
#include <vector>

#include "data/GameData.h"
#include "engine/action/Animate.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/player/HeroAnimations.h"

Hero* Hero::create() {
  return ov::create<Hero>();
}

bool Hero::init() {
  if (!ov::Node::init()) return false;
  sprite = ov::Sprite::create();
  addChild(sprite);
  return true;
}

// The index is only stored: the frame names carry a fixed 0, so every index shows the same
// pictures. The animations must be loaded first, since that is what sets the still frame.
void Hero::setHeroIndex(int index) {
  heroIndex = index;
  loadAnimation();
  sprite->setSpriteFrame(firstFrame.get());
  setHeroState(HERO_BLINK);
}

void Hero::loadAnimation() {
  ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
  for (const HeroAnimation& row : kHeroAnimations) {
    std::vector<ov::SpriteFrame*> animationFrames;
    for (int j = 0; j < row.frameCount; ++j) {
      char name[48];
      // For "blink" with two frames this gives blink_0_0.png and blink_0_1.png.
      std::snprintf(name, sizeof name, "%s_%d_%d.png", row.name, 0, j);
      animationFrames.push_back(frames->getSpriteFrameByName(name));
    }
    ov::Animation* animation = ov::Animation::create(animationFrames, row.secondsPerFrame);
    // Between two blinks the miner shows his still frame, not the closed eyes.
    animation->setRestoreOriginalFrame(row.playback == HeroPlayback::BLINK_AND_REST);
    ov::AnimationCache::getInstance()->addAnimation(animation, row.name);
    // Overwritten on every row, so the last row of the table decides the still frame. That row is
    // "blink"; moving it would change the picture every mood starts from.
    firstFrame = animation->getFrames().empty() ? nullptr : animation->getFrames().front().get();
  }
}

void Hero::setHeroState(HERO_STATE state) {
  // Asking for the current mood neither restarts its animation nor repeats its sound.
  if (sprite == nullptr || state == heroState) return;
  // The state indexes the table below, so anything outside 0 to 4 is turned away before the mood
  // is stored.
  if (state < 0 || state >= kHeroStateCount) return;
  heroState = state;
  // This also drops the callback of an unfinished laugh or anger, which would otherwise cut the
  // new mood short.
  sprite->stopAllActions();
  sprite->setSpriteFrame(firstFrame.get());
  const HeroAnimation& row = kHeroAnimations[static_cast<std::size_t>(state)];
  if (ov::Animation* animation = ov::AnimationCache::getInstance()->getAnimation(row.name)) {
    ov::Animate* play = ov::Animate::create(animation);
    switch (row.playback) {
      case HeroPlayback::SWING_FOREVER:
        // One swing of "normal" takes 6 x 0.08 = 0.48 s each way, 0.96 s in all.
        sprite->runAction(ov::RepeatForever::create(ov::Sequence::create(play, play->reverse())));
        break;
      case HeroPlayback::THREE_TIMES:
        // Anger lasts 3 x 5 x 0.08 = 1.2 s and a laugh 3 x 2 x 0.12 = 0.72 s before the miner
        // blinks again.
        sprite->runAction(
            ov::Sequence::create(ov::Repeat::create(play, kHeroMoodPlays),
                                 ov::CallFunc::create([this] { actionEndCallback(); })));
        break;
      case HeroPlayback::BLINK_AND_REST:
        // A blink of 2 x 0.08 = 0.16 s and the rest of 2 s make a cycle of 2.16 s.
        sprite->runAction(ov::RepeatForever::create(
            ov::Sequence::create(play, ov::DelayTime::create(kHeroBlinkRest))));
        break;
    }
  }
  // Outside the animation check, so the sound plays even when the cache has no animation of that
  // name.
  if (row.sound != nullptr) GameData::getInstance()->playSoundEffect(row.sound);
}

void Hero::actionEndCallback() {
  setHeroState(HERO_BLINK);
}

void Hero::pause() {
  // The mood animations run on the sprite, not on this node, so it is paused in its own right.
  sprite->pause();
  ov::Node::pause();
}

void Hero::resume() {
  sprite->resume();
  ov::Node::resume();
}
