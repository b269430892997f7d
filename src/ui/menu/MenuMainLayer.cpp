// The buttons hang in one menu that starts off to the right; an elastic ease lets them overshoot
// and settle, which is the menu's greeting.
#include "ui/menu/MenuMainLayer.h"

#include "data/GameData.h"
#include "engine/action/EaseElasticOut.h"
#include "engine/action/MoveBy.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuNavigator.h"
#include "game/SceneRouter.h"
#include "ops/WQBtnAdNode.h"
#include "ops/WQConfigManager.h"
#include "ops/WQDialogAdManager.h"
#include "ops/WQInterstitialManager.h"
#include "platform/WQPlatformHandler.h"
#include "ui/BackKeyRule.h"
#include "ui/menu/CaptionButton.h"

namespace {

// Init builds the whole layer and onEnter arranges the advertising that follows. One table drives
// the loop that makes both big buttons, and each button calls its handler through the member
// pointer in its row. The buttons share one menu node, so a single action slides them in together.
// The two button handlers play a click and hand over to SceneRouter, while the back key and the
// delayed ad have handlers of their own.
constexpr float kButtonScale = 0.85f;
constexpr ov::Vec2 kCaptionAt{0.515f, 0.525f};
constexpr float kSlidePeriod = 0.3f;
constexpr ov::Vec2 kAdButtonAt{0.9f, 0.15f};
constexpr int kAdButtonZOrder = 10;
constexpr const char* kMenuMusic = "menu_bg.mp3";
constexpr const char* kAdScheduleKey = "menu_house_ad";

// One row of the table init loops over: the handler, the place, the caption and the two star
// flashes handed to CaptionButton::corners.
struct BigButton {
  void (MenuMainLayer::*callback)(ov::Ref*);
  ov::Vec2 at;  // fraction of the window, taken from a 1024 x 768 layout
  const char* captionKey;
  STAR_TYPE firstFlash;
  float firstSize;
  STAR_TYPE secondFlash;
  float secondSize;
};

// Order matters: init marks the menu's first child as the start target, so the play row has to
// stay first. On a 1280 x 720 window that row gives x = 740 / 1024 * 1280 = 925 and y = 400 / 768
// * 720 = 375.
constexpr BigButton kBigButtons[] = {
    {&MenuMainLayer::norModeCallback,
     {740.0f / 1024, 400.0f / 768},
     "menuscene_gamestart",
     STAR0_BLINK,
     1.5f,
     STAR1_BLINK,
     1.25f},
    {&MenuMainLayer::storeCallback,
     {800.0f / 1024, 250.0f / 768},
     "menuscene_store",
     STAR0_BLINK,
     1.75f,
     STAR0_BLINK,
     1.0f},
};

}  // namespace

MenuMainLayer* MenuMainLayer::create() {
  return ov::create<MenuMainLayer>();
}

bool MenuMainLayer::init() {
  if (!Layer::init()) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();

  ov::Sprite* background = ov::Sprite::create("menu_bg.png");
  background->setPosition(window.width / 2, window.height / 2);
  addChild(background);

  // The menu starts at 0.215 of the window width and moves left by the same amount, so it comes to
  // rest at x 0, where the table's fractions hold. On a width of 1000 it starts at 215.
  ov::Menu* menu = ov::Menu::create();
  menu->setPosition(window.width * kSlideFraction, 0.0f);
  addChild(menu);
  for (const BigButton& big : kBigButtons) {
    ov::MenuItemSprite* button = CaptionButton::create(
        big.captionKey, kCaptionAt,
        CaptionButton::corners(big.firstFlash, big.firstSize, big.secondFlash, big.secondSize),
        [this, callback = big.callback](ov::Ref* sender) { (this->*callback)(sender); });
    button->setScale(kButtonScale);
    button->setPosition(window.width * big.at.x, window.height * big.at.y);
    menu->addChild(button);
  }
  // The keys start on Play.
  ov::MenuNavigator::markStartTarget(*menu->getChildren().front());
  menu->runAction(ov::EaseElasticOut::create(
      ov::MoveBy::create(kSlideSeconds, ov::Vec2(-window.width * kSlideFraction, 0.0f)),
      kSlidePeriod));

  GameData::getInstance()->playSoundBG(kMenuMusic);

  WQBtnAdNode* adButton = WQBtnAdNode::create();
  adButton->setPosition(window.width * kAdButtonAt.x, window.height * kAdButtonAt.y);
  addChild(adButton, kAdButtonZOrder);
  adButton->updateBtnNode();

  // The event passed on is null, so the handler must not use its event argument.
  BackKeyRule::listen(this, [this] { onKeyReleasedHandler(ov::KeyCode::Back, nullptr); });
  return true;
}

void MenuMainLayer::onEnter() {
  Layer::onEnter();
  // A true result ends this entry without an ad; the next entry asks again.
  if (WQConfigManager::getInstance()->checkUpgrade()) return;
  scheduleOnce([this](float dt) { showWQDialogAndInterstitial(dt); }, kAdDelaySeconds,
               kAdScheduleKey);
}

void MenuMainLayer::norModeCallback(ov::Ref*) {
  GameData::getInstance()->playSoundEffect("button.wav");
  SceneRouter::replaceWith(Screen::GameModel);
}

void MenuMainLayer::storeCallback(ov::Ref*) {
  GameData::getInstance()->playSoundEffect("button.wav");
  SceneRouter::pushStore(ENTER_STORE_FROM_MENU);
}

void MenuMainLayer::onKeyReleasedHandler(ov::KeyCode key, ov::Event*) {
  if (key != ov::KeyCode::Back) return;
  // A panel that was closed uses up the key, so one release never also brings up the exit view.
  if (BackKeyRule::quitExitableLayer()) return;
  WQPlatformHandler::showExitView();
}

// The interstitial is tried only when the dialog ad reports that it was not shown, so one call
// shows at most one of them. Each manager gets its one-time flag before it is asked to show.
void MenuMainLayer::showWQDialogAndInterstitial(float) {
  WQDialogAdManager* dialogs = WQDialogAdManager::getInstance();
  dialogs->setIsOnlyShowOneTime(true);
  if (dialogs->showWQDialogAd()) return;
  WQInterstitialManager* interstitials = WQInterstitialManager::getInstance();
  interstitials->setIsOnlyShowOneTime(true);
  interstitials->showWQInterstitial();
}
