// The first logo picture lies under the second, which a bar timer uncovers from its left edge to
// its right; the end of the reveal hands over to the menu.
#include "app/SplashLayer.h"

#include "app/MenuScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/ProgressTo.h"
#include "engine/action/Sequence.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "platform/PlatformHandler.h"
#include "ui/workshop/LinkedLevel.h"

SplashLayer* SplashLayer::create() {
  return ov::create<SplashLayer>();
}

bool SplashLayer::init() {
  if (!Layer::init()) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  const ov::Vec2 centre(window.width / 2, window.height / 2);

  ov::Sprite* underneath = ov::Sprite::create("kestrun1.png");
  underneath->setPosition(centre);
  addChild(underneath, 0);

  ov::ProgressTimer* reveal = ov::ProgressTimer::create(ov::Sprite::create("kestrun.png"));
  reveal->setType(ov::ProgressTimer::Type::Bar);
  reveal->setMidpoint(ov::Vec2(0.0f, 0.0f));
  reveal->setBarChangeRate(ov::Vec2(1.0f, 0.0f));
  reveal->setPercentage(0.0f);
  reveal->setPosition(centre);
  addChild(reveal);

  reveal->runAction(ov::Sequence::create(ov::ProgressTo::create(kRevealSeconds, 100.0f),
                                         ov::CallFunc::create([this] { progressEndCallback(); })));
  PlatformHandler::loadInterstitial();
  PlatformHandler::loadRewardAd();
  return true;
}

void SplashLayer::progressEndCallback() {
  // A level handed over by a link starts at once, ready to play.
  if (LinkedLevel::playIfOffered()) return;
  ov::Director::getInstance()->replaceScene(MenuScene::create());
}
