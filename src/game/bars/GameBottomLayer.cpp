// The bar keeps no pointers to its prop buttons: they are found by tag, so a layer built for
// contest mode, which has none, needs no special case anywhere else.
#include "game/bars/GameBottomLayer.h"

#include "data/GameData.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "game/bars/PropButton.h"
#include "platform/PlatformHandler.h"

namespace {

// Prop i's button is the layer's child with this tag + i.
constexpr int kPropButtonTag = 0x0b70;

// A frame name that gives no sprite yields an empty sprite, so the pause button is still built,
// only without a picture.
ov::Sprite* frameSprite(const char* frameName) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrameName(frameName);
  return sprite != nullptr ? sprite : ov::Sprite::create();
}

}  // namespace

GameBottomLayer* GameBottomLayer::create() {
  return ov::create<GameBottomLayer>();
}

// Fails without the menu or the pause button, but a prop button that cannot be made is merely
// skipped; getPropButton() then gives null for its index.
bool GameBottomLayer::init() {
  if (!ov::Layer::init()) return false;
  const ov::Size win = ov::Director::getInstance()->getWinSize();

  ov::Menu* menu = ov::Menu::create();
  if (menu == nullptr) return false;
  menu->setPosition(0.0f, 0.0f);
  addChild(menu);
  ov::MenuItemSprite* pauseButton =
      ov::MenuItemSprite::create(frameSprite("btn_pause_nor.png"), frameSprite("btn_pause_dow.png"),
                                 [this](ov::Ref*) { pauseBtnCallback(); });
  if (pauseButton == nullptr) return false;
  // Anchored by its bottom right corner, the button sits flush in the window's corner whatever the
  // size of its picture.
  pauseButton->setAnchorPoint({1.0f, 0.0f});
  pauseButton->setPosition(win.width, 0.0f);
  menu->addChild(pauseButton);

  if (GameData::getInstance()->gameMode == kContestMode) return true;
  for (int i = 0; i < kPropCount; ++i) {
    PropButton* button = PropButton::create();
    if (button == nullptr) continue;
    button->setPropIndex(i);
    const ov::Vec2 place = kProps[static_cast<std::size_t>(i)].buttonPlace;
    // The place is a fraction of the window, and x is moved left by half the button's width: in a
    // window 800 wide, a place of 0.5 and a button 100 wide give 400 - 50 = 350.
    button->setPosition(win.width * place.x - 0.5f * button->getButtonSize().width,
                        win.height * place.y);
    addChild(button, 0, kPropButtonTag + i);
  }
  return true;
}

void GameBottomLayer::onEnter() {
  ov::Layer::onEnter();
  // The listener's callback captures this layer, so each entry makes a new one and onExit()
  // removes it.
  backKeyListener = ov::EventListenerKeyboard::create();
  backKeyListener->onKeyReleased = [this](ov::KeyCode key, ov::Event*) {
    if (key == ov::KeyCode::Back) onBackKey();
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(backKeyListener.get(), this);
}

void GameBottomLayer::onExit() {
  if (backKeyListener) getEventDispatcher()->removeEventListener(backKeyListener.get());
  backKeyListener = nullptr;
  ov::Layer::onExit();
}

// An open panel takes the key first; otherwise it acts as the pause button, under the same
// conditions.
void GameBottomLayer::onBackKey() {
  const LevelPanels& panels = LevelPanels::installed();
  if (panels.quitGamePanel && panels.quitGamePanel()) return;
  pauseBtnCallback();
}

void GameBottomLayer::pauseBtnCallback() {
  const GameScene* scene = GameScene::peekInstance();
  // The state alone is not enough: a new scene counts as running before its timer has started, so
  // the started flag is tested too.
  if (scene == nullptr || !scene->checkIsGameStart() || scene->getGameState() == GAME_PAUSED)
    return;
  GameData::getInstance()->playSoundEffect("button.wav");
  if (LevelPanels::installed().showPause) LevelPanels::installed().showPause();
  PlatformHandler::showInterstitial();
}

// The range check keeps an index outside the props from reaching a child with some other tag.
// Callers must expect null, which is the answer for every index in contest mode.
PropButton* GameBottomLayer::getPropButton(int i) const {
  if (i < 0 || i >= kPropCount) return nullptr;
  return dynamic_cast<PropButton*>(getChildByTag(kPropButtonTag + i));
}

void GameBottomLayer::pause() {
  for (int i = 0; i < kPropCount; ++i)
    if (PropButton* button = getPropButton(i)) button->pause();
  ov::Layer::pause();
}

void GameBottomLayer::resume() {
  for (int i = 0; i < kPropCount; ++i)
    if (PropButton* button = getPropButton(i)) button->resume();
  ov::Layer::resume();
}

// GameScene calls this on a restart and on the next level, after resetting the level data; the
// buttons stay in place and are reset, not rebuilt.
void GameBottomLayer::resetLayer() {
  for (int i = 0; i < kPropCount; ++i)
    if (PropButton* button = getPropButton(i)) button->reset();
}
