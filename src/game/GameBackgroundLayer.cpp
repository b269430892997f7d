// The picture is loaded by the game scene with the level's other sheets; here it is only shown.
#include "game/GameBackgroundLayer.h"

#include <cstdio>

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

GameBackgroundLayer* GameBackgroundLayer::create() {
  return ov::create<GameBackgroundLayer>();
}

bool GameBackgroundLayer::init() {
  if (!ov::Layer::init()) return false;
  const ov::Size win = ov::Director::getInstance()->getWinSize();
  char name[32];
  std::snprintf(name, sizeof name, "map_bg_%d.png",
                static_cast<int>(GameData::getInstance()->currentMap));
  ov::Sprite* backdrop = ov::Sprite::create(name);
  if (backdrop != nullptr) {
    backdrop->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(backdrop);
  }
  return true;
}
