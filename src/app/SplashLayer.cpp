// The coloured logo lies under the finished one; the reveal's end hands over to the menu.
#include "app/SplashLayer.h"

#include "app/MenuScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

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

  ov::Sprite* logo = ov::Sprite::create("kestrun.png");
  logo->setPosition(centre);
  addChild(logo);

  runAction(ov::Sequence::create(ov::DelayTime::create(kRevealSeconds),
                                 ov::CallFunc::create([this] { progressEndCallback(); })));
  return true;
}

void SplashLayer::progressEndCallback() {
  ov::Director::getInstance()->replaceScene(MenuScene::create());
}
