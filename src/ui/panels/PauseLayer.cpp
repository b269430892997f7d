// The column of buttons is one menu placed at the window's origin, so the buttons stand at window
// positions and the whole column moves by moving the menu. The level is told what to do only once
// the column has gone, so the player never sees a level restart under a panel still on screen.
#include "ui/panels/PauseLayer.h"

#include <utility>

#include "data/GameData.h"
#include "engine/action/CallFunc.h"
#include "engine/action/EaseElasticOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/MenuNavigator.h"
#include "game/GameScene.h"
#include "lib/flash/Flash.h"
#include "lib/text/WQTextManager.h"
#include "ui/TouchShield.h"
#include "ui/WQExitableTags.h"
#include "ui/options/OptionsButton.h"
#include "ui/options/OptionsPanel.h"

namespace {

constexpr const char* kNormalFrame = "btn_nor.png";
constexpr const char* kPressedFrame = "btn_dow.png";
constexpr const char* kCaptionFont = "btnFont.fnt";
constexpr const char* kButtonSound = "button.wav";

// Caption and star places as fractions of the button picture.
constexpr ov::Vec2 kCaptionAt{0.515f, 0.525f};
constexpr ov::Vec2 kFirstStarAt{0.06462585f, 0.6991870f};
constexpr ov::Vec2 kSecondStarAt{0.9285714f, 0.6097561f};

struct Star {
  STAR_TYPE type;
  float size;
};

struct ButtonFace {
  const char* textKey;
  float heightFraction;  // of the window, for the button's centre
  Star first;
  Star second;
};

constexpr ButtonFace kMusicOnFace{
    "pause_musicon", 0.7552083f, {STAR1_BLINK, 0.75f}, {STAR0_BLINK, 1.0f}};
constexpr ButtonFace kMusicOffFace{
    "pause_musicoff", 0.7552083f, {STAR1_BLINK, 0.75f}, {STAR0_BLINK, 1.0f}};
constexpr ButtonFace kResumeFace{
    "pause_resume", 0.5924479f, {STAR0_BLINK, 1.5f}, {STAR1_BLINK, 0.75f}};
constexpr ButtonFace kRestartFace{
    "pause_restart", 0.4296875f, {STAR1_SPIN, 0.75f}, {STAR0_BLINK, 1.25f}};
constexpr ButtonFace kBackToMenuFace{
    "pause_backmain", 0.2669271f, {STAR1_BLINK, 0.75f}, {STAR0_BLINK, 1.0f}};

// What the level controller is asked to do once the panel has gone, by PauseChoice.
using FinalAction = void (GameScene::*)();
constexpr FinalAction kFinalActions[] = {
    &GameScene::backToMenuScene,  // PAUSE_BACK_TO_MENU
    nullptr,                      // PAUSE_MUSIC: the panel stays
    &GameScene::gameResume,       // PAUSE_RESUME
    &GameScene::restartGame,      // PAUSE_RESTART
};

enum ButtonOrder { kButtonsBelow = 0, kToggleAbove = 1 };

// The options gear stands right of the column, level with its last button.
constexpr float kOptionsGapX = 0.19f;  // of the window, from the column's centre
constexpr float kOptionsY = 0.2669271f;

// A new language: the pause panel beneath the options is built again in it, already down.
void rebuildUnderOptions(OptionsPanel& options) {
  const ov::RefPtr<ov::Node> old(options.cover());
  PauseLayer* fresh = PauseLayer::create();
  if (fresh == nullptr || old == nullptr) return;
  old->removeFromParentAndCleanup(true);
  fresh->showPauseLayer();
  options.setCover(fresh);
}

void addStar(ov::Node* face, const ov::Size& button, const Star& star, ov::Vec2 at) {
  Flash* flash = Flash::create();
  flash->setType(star.type);
  flash->setSize(star.size);
  flash->setPosition(button.width * at.x, button.height * at.y);
  face->addChild(flash);
}

// The caption and the two stars of one face, on the node that shows it.
void decorate(ov::Node* face, const ov::Size& button, const ButtonFace& look) {
  ov::LabelBMFont* caption = ov::LabelBMFont::create(
      WQTextManager::getInstance()->getStringByName(look.textKey), kCaptionFont);
  caption->setPosition(button.width * kCaptionAt.x, button.height * kCaptionAt.y);
  face->addChild(caption);
  addStar(face, button, look.first, kFirstStarAt);
  addStar(face, button, look.second, kSecondStarAt);
}

ov::MenuItemSprite* plainButton(ov::MenuItem::Callback callback) {
  return ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName(kNormalFrame),
                                    ov::Sprite::createWithSpriteFrameName(kPressedFrame),
                                    std::move(callback));
}

// A music face: both of its pictures carry their own caption and stars.
ov::MenuItemSprite* musicFace(const ov::Size& button, const ButtonFace& look) {
  ov::Sprite* normal = ov::Sprite::createWithSpriteFrameName(kNormalFrame);
  ov::Sprite* pressed = ov::Sprite::createWithSpriteFrameName(kPressedFrame);
  decorate(normal, button, look);
  decorate(pressed, button, look);
  return ov::MenuItemSprite::create(normal, pressed);
}

ov::Size buttonSize() {
  ov::SpriteFrame* frame = ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(kNormalFrame);
  return frame ? frame->getOriginalSize() : ov::Size{};
}

}  // namespace

PauseLayer* PauseLayer::create() {
  return ov::create<PauseLayer>();
}

bool PauseLayer::init() {
  if (!LayerColor::init(kDimColor)) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  btnMenu = ov::Menu::create();
  btnMenu->setPosition(0.0f, 0.0f);
  addChild(btnMenu);

  const ov::Size button = buttonSize();
  musicToggle = ov::MenuItemToggle::createWithCallback(
      [this](ov::Ref* sender) { musicCallback(sender); },
      {musicFace(button, kMusicOnFace), musicFace(button, kMusicOffFace)});
  musicToggle->setPosition(0.5f * window.width, kMusicOnFace.heightFraction * window.height);
  musicToggle->setScale(kButtonScale);
  btnMenu->addChild(musicToggle, kToggleAbove);

  const struct {
    const ButtonFace& look;
    void (PauseLayer::*action)();
  } choices[] = {
      {kResumeFace, &PauseLayer::continueCallback},
      {kRestartFace, &PauseLayer::restartCallback},
      {kBackToMenuFace, &PauseLayer::backToMenuCallback},
  };
  for (const auto& choice : choices) {
    ov::MenuItemSprite* item =
        plainButton([this, action = choice.action](ov::Ref*) { (this->*action)(); });
    decorate(item, button, choice.look);
    item->setPosition(0.5f * window.width, choice.look.heightFraction * window.height);
    item->setScale(kButtonScale);
    btnMenu->addChild(item, kButtonsBelow);
    // The keys start on resume.
    if (&choice == &choices[0]) ov::MenuNavigator::markStartTarget(*item);
  }

  optionsMenu = ov::Menu::create();
  optionsMenu->setPosition(0.0f, 0.0f);
  addChild(optionsMenu);
  ov::MenuItemSprite* gear = OptionsButton::create([this](ov::Ref*) { optionsCallback(); });
  gear->setPosition((0.5f + kOptionsGapX) * window.width, kOptionsY * window.height);
  optionsMenu->addChild(gear);

  datachangeHandler();
  return true;
}

void PauseLayer::onEnter() {
  LayerColor::onEnter();
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  touchListener = TouchShield::listen(this, [this](ov::Touch* touch, ov::Event* event) {
    return onTouchBeganHandler(touch, event);
  });
  keyboardListener = ov::EventListenerKeyboard::create();
  keyboardListener->onKeyReleased = [this](ov::KeyCode key, ov::Event* event) {
    onKeyReleasedHandler(key, event);
  };
  dispatcher->addEventListenerWithSceneGraphPriority(keyboardListener.get(), this);
  GameData::getInstance()->addAListener(this);
}

void PauseLayer::onExit() {
  GameData::getInstance()->removeAListener(this);
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  dispatcher->removeEventListener(touchListener.get());
  dispatcher->removeEventListener(keyboardListener.get());
  touchListener = nullptr;
  keyboardListener = nullptr;
  LayerColor::onExit();
}

void PauseLayer::showPauseLayer() {
  moveIn();
}

void PauseLayer::datachangeHandler() {
  musicToggle->setSelectedIndex(GameData::getInstance()->soundOn ? 0 : 1);
}

void PauseLayer::musicCallback(ov::Ref*) {
  GameData* data = GameData::getInstance();
  data->playSoundEffect(kButtonSound);
  // While the column lifts away after a choice the toggle only switches the music: the choice
  // made stays what the level is told.
  if (canTouch) selectedAction = PAUSE_MUSIC;
  data->setMusic(musicToggle->getSelectedIndex() == 0, true);
}

void PauseLayer::continueCallback() {
  if (canTouch) choose(PAUSE_RESUME);
}

void PauseLayer::restartCallback() {
  if (canTouch) choose(PAUSE_RESTART);
}

void PauseLayer::backToMenuCallback() {
  if (canTouch) choose(PAUSE_BACK_TO_MENU);
}

void PauseLayer::onQuit() {
  choose(PAUSE_RESUME);
}

void PauseLayer::optionsCallback() {
  if (!canTouch) return;
  GameData::getInstance()->playSoundEffect(kButtonSound);
  OptionsPanel::open({.cover = this, .rebuildScreen = &rebuildUnderOptions}, true);
}

void PauseLayer::choose(PauseChoice choice) {
  canTouch = false;
  // The choices leave with the column: the keys' highlight goes off them rather than jumping to
  // each next one as the one above it leaves the window. The music toggle still switches.
  for (ov::Node* child : btnMenu->getChildren()) {
    if (auto* item = dynamic_cast<ov::MenuItem*>(child); item && item != musicToggle) {
      item->setEnabled(false);
    }
  }
  GameData::getInstance()->playSoundEffect(kButtonSound);
  selectedAction = choice;
  moveOut();
}

void PauseLayer::moveIn() {
  if (GameScene* level = GameScene::peekInstance()) level->gamePause();
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  btnMenu->stopAllActions();
  btnMenu->setPosition(0.0f, window.height);
  btnMenu->runAction(ov::EaseElasticOut::create(
      ov::MoveTo::create(kDropSeconds, ov::Vec2(0.0f, 0.0f)), kDropElasticPeriod));
  if (ov::Scene* scene = ov::Director::getInstance()->getRunningScene()) {
    scene->addChild(this, kPausePanelZOrder, GAME_PANEL_TAG);
  }
  canTouch = true;
}

void PauseLayer::moveOut() {
  canTouch = false;
  optionsMenu->setVisible(false);
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  btnMenu->stopAllActions();
  btnMenu->setPosition(0.0f, 0.0f);
  btnMenu->runAction(
      ov::Sequence::create(ov::MoveTo::create(kLiftSeconds, ov::Vec2(0.0f, window.height)),
                           ov::CallFunc::create([this] { removeFromScene(); })));
}

void PauseLayer::removeFromScene() {
  // The scene may hold the last reference; the choice still has to be read after the removal.
  const ov::RefPtr<PauseLayer> keepAlive(this);
  removeFromParentAndCleanup(true);
  GameScene* level = GameScene::peekInstance();
  if (const FinalAction action = kFinalActions[selectedAction]; action && level) (level->*action)();
}

bool PauseLayer::onTouchBeganHandler(ov::Touch*, ov::Event*) {
  return true;
}

void PauseLayer::onKeyReleasedHandler(ov::KeyCode key, ov::Event*) {
  if (key == ov::KeyCode::Back) continueCallback();
}
