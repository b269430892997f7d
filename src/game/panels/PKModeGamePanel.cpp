// The banner and the title run their own moves; the panel's action only measures the show's
// length, so the play field starts the level when the banner has had its moment.
#include "game/panels/PKModeGamePanel.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

// Share of the window height the banner drops: on a height of 768 it comes to about 400 points.
constexpr float kDropFraction = 0.5208333f;
constexpr float kWordScale = 0.75f;

// Falls back to an empty sprite when the frame gives none, so init() and getAction() can use the
// result without a null test.
ov::Sprite* frameOrEmpty(const char* frameName) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrameName(frameName);
  return sprite != nullptr ? sprite : ov::Sprite::create();
}

}  // namespace

bool PKModeGamePanel::init() {
  if (!WQGameStartPanel::init()) return false;
  pkBg = frameOrEmpty("pk_bg.png");
  pkBg->setPosition(0.0f, 0.0f);
  addChild(pkBg);
  pkWord = frameOrEmpty("pk_word.png");
  pkWord->setScale(kWordScale);
  pkWordSize = pkWord->getContentSize();
  pkWord->setPosition(0.0f, 0.5f * pkWordSize.height);
  addChild(pkWord);
  return true;
}

void PKModeGamePanel::setArgs() {}

ov::FiniteTimeAction* PKModeGamePanel::getAction() {
  const float d = kDropFraction * ov::Director::getInstance()->getWinSize().height;
  const float h = pkWordSize.height;
  // The show starts on this call, not when the returned action runs. Old moves are stopped and
  // positions reset first, because the relative moves below would otherwise add to where an
  // earlier show ended.
  pkBg->stopAllActions();
  pkWord->stopAllActions();
  pkBg->setPosition(0.0f, 0.0f);
  pkWord->setPosition(0.0f, 0.5f * h);
  pkWord->setScale(kWordScale);

  pkBg->runAction(ov::Sequence::create(ov::MoveBy::create(0.0f, {0.0f, -d}),
                                       ov::ScaleBy::create(0.1f, 2.0f),
                                       ov::ScaleTo::create(0.2f, 1.0f)));
  // Waits out the banner's 0.1 + 0.2 s of scaling. From 0.5h the word goes to -(d + 0.5h), -(d +
  // h) and -(d + 0.2h), then lands on the absolute height -(d + 0.5h), 0.95 s in.
  pkWord->runAction(ov::Sequence::create(
      ov::DelayTime::create(0.3f), ov::MoveBy::create(0.2f, {0.0f, -(d + h)}),
      ov::JumpBy::create(0.2f, {0.0f, -0.5f * h}, 0.5f * h, 1),
      ov::JumpBy::create(0.15f, {0.0f, 0.8f * h}, h, 1),
      ov::Spawn::create(ov::JumpTo::create(0.1f, {0.0f, -(d + 0.5f * h)}, h, 1),
                        ov::ScaleTo::create(0.1f, 0.85f))));

  // The delay, longer than the fade, sets the length: 2.71 s, leaving the word at rest for about
  // 1.76 s.
  return ov::Sequence::create(
      ov::Spawn::create(ov::FadeTo::create(0.5f, 255), ov::DelayTime::create(2.71f)));
}
