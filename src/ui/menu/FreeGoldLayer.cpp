// The title picture is localised and sits on the button's lower edge.
#include "ui/menu/FreeGoldLayer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "lib/tools/WQTools.h"
#include "platform/PlatformHandler.h"
#include "ui/menu/FrameButton.h"

namespace {

// Adds one button that starts a reward video, placed by fractions of the window size. Whether it
// appears is asked of the platform once, in init, so a later change needs a new layer.
constexpr ov::Vec2 kButtonAt{0.78f, 0.9f};
constexpr float kButtonScale = 0.9f;
constexpr float kTitleX = 0.55f;  // of the button picture's width

}  // namespace

FreeGoldLayer* FreeGoldLayer::create() {
  return ov::create<FreeGoldLayer>();
}

bool FreeGoldLayer::init() {
  if (!Layer::init()) return false;
  ov::Menu* menu = ov::Menu::create();
  menu->setPosition(0.0f, 0.0f);
  addChild(menu);
  // A hidden button is not a failure: true keeps the layer valid with an empty menu.
  if (!PlatformHandler::isShowFreeGoldBtn()) return true;

  const ov::Size window = ov::Director::getInstance()->getWinSize();
  ov::MenuItemSprite* button =
      FrameButton::create("btn_free_gold_nor.png", "btn_free_gold_dow.png",
                          [this](ov::Ref* sender) { freeGoldCallback(sender); });
  button->setPosition(window.width * kButtonAt.x, window.height * kButtonAt.y);
  button->setScale(kButtonScale);
  // The frame name itself is looked up by language, so each translation must name a frame in the
  // loaded sheets.
  ov::Sprite* title =
      ov::Sprite::createWithSpriteFrameName(WQTools::wqGetLocalizedString("free_gold_title.png"));
  title->setPosition(kTitleX * button->getContentSize().width, 0.0f);
  button->addChild(title);
  menu->addChild(button);
  return true;
}

void FreeGoldLayer::freeGoldCallback(ov::Ref*) {
  PlatformHandler::showRewardAd();
}
