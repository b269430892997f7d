// Each flash waits a random pause of its own between two motions, drawn once, so that stars
// side by side never twinkle in step.
#include "lib/flash/Flash.h"

#include <cstdlib>
#include <iterator>

#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/render/Sprite.h"
#include "lib/options/CurrentOptions.h"

namespace {

enum class Motion { Blink, Spin };

struct StarLook {
  const char* frame;
  Motion motion;
};

// Indexed by STAR_TYPE.
constexpr StarLook kStarLooks[] = {
    {"star_0.png", Motion::Blink}, {"star_0.png", Motion::Spin},  {"star_1.png", Motion::Blink},
    {"star_1.png", Motion::Spin},  {"star_2.png", Motion::Blink}, {"star_2.png", Motion::Spin},
};

constexpr float kFadeInSeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kSpinSeconds = 6.0f;
constexpr float kSpinDegrees = 360.0f;

// Uniform in [0, 1): rand() spans [0, 2^31) with the system library.
float randomPause() {
  return static_cast<float>(static_cast<double>(std::rand()) / 2147483648.0);
}

ov::ActionInterval* motionCycle(Motion motion, float pause) {
  if (motion == Motion::Blink) {
    return ov::Sequence::create(ov::FadeTo::create(kFadeInSeconds, 255),
                                ov::FadeTo::create(kFadeOutSeconds, 0),
                                ov::DelayTime::create(pause));
  }
  return ov::Sequence::create(ov::RotateBy::create(kSpinSeconds, kSpinDegrees),
                              ov::DelayTime::create(pause));
}

}  // namespace

Flash* Flash::create() {
  return ov::create<Flash>();
}

bool Flash::init() {
  if (!Node::init()) return false;
  star_ = ov::Sprite::createWithSpriteFrameName(kStarLooks[STAR0_BLINK].frame);
  addChild(star_);
  return true;
}

void Flash::setType(STAR_TYPE type) {
  if (type < 0 || type >= static_cast<int>(std::size(kStarLooks))) return;
  const StarLook& look = kStarLooks[type];
  star_->setSpriteFrame(look.frame);
  // Calm effects: the star stays, still.
  if (CurrentOptions::get().calmEffects) return;
  star_->runAction(ov::RepeatForever::create(motionCycle(look.motion, randomPause())));
}

void Flash::setSize(float factor) {
  star_->setScale(factor);
}
