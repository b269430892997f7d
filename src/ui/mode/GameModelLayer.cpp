// The three modes are one table: picture name, stored mode and callback. Their cards and stars
// are measured on the first mode's pictures, so the three stand alike.
#include "ui/mode/GameModelLayer.h"

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuNavigator.h"
#include "game/SceneRouter.h"
#include "lib/text/WQTextManager.h"
#include "ui/menu/BackButton.h"
#include "ui/menu/FrameButton.h"
#include "ui/menu/StarFlashes.h"
#include "ui/mode/ScreenBorders.h"

namespace {

// Builds the mode screen from a table and turns a tap into a stored mode and a change of scene.
// For each row, init makes a button with its stars and a card with its label, placing them by
// sizes taken from the first row. A button calls its row's member function, which stores the mode
// through chooseMode and then goes to the map. The back button leaves for the menu without
// touching the stored mode.
struct Mode {
  const char* normalFrame;
  const char* pressedFrame;
  const char* label;  // the card's picture, localised
  void (GameModelLayer::*callback)();
  float x;  // fraction of the window width
};

// The first row is special: init measures its pictures for all three and marks its button as the
// start target. The outer columns lie evenly about the middle: on a width of 1024 the three stand
// at 202, 512 and 822.
constexpr Mode kModes[] = {
    {"btn_single_mode_nor.png", "btn_single_mode_dow.png", "str_single_mode.png",
     &GameModelLayer::singleModelCallback, 0.197265625f},
    {"btn_double_mode_nor.png", "btn_double_mode_dow.png", "str_double_mode.png",
     &GameModelLayer::doubleCorpModelCallback, 0.5f},
    {"btn_battle_mode_nor.png", "btn_battle_mode_dow.png", "str_battle_mode.png",
     &GameModelLayer::doublePKModelCallback, 0.802734375f},
};

// On a height of 768 this is 350.
constexpr float kButtonY = 0.45572916f;  // fraction of the window height

// Fractions of the first button's size, whichever button they decorate. With a first button 200
// wide, the first star stands at x = 0.1099 * 200, about 22, on all three.
constexpr StarFlashSpot kButtonFlashes[] = {
    {STAR0_BLINK, 1.0f, {0.1099f, 0.8842f}}, {STAR1_BLINK, 0.75f, {0.0879f, 0.4371f}},
    {STAR0_BLINK, 1.0f, {0.0852f, 0.2355f}}, {STAR1_BLINK, 0.75f, {0.9038f, 0.2415f}},
    {STAR0_BLINK, 0.5f, {0.8984f, 0.7904f}}, {STAR0_BLINK, 1.25f, {0.7610f, 0.9361f}},
    {STAR1_SPIN, 1.0f, {0.6319f, 0.9381f}},  {STAR0_BLINK, 1.25f, {0.5357f, 0.9102f}},
};

// Where a mode writes its choice.
void chooseMode(int mode) {
  GameData* data = GameData::getInstance();
  data->playSoundEffect("button.wav");
  data->chooseMode(mode);
}

}  // namespace

GameModelLayer* GameModelLayer::create() {
  return ov::create<GameModelLayer>();
}

bool GameModelLayer::init() {
  if (!BackKeyLayer::init()) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();

  ov::Sprite* background = ov::Sprite::create("comm_bg.png");
  background->setPosition(window.width / 2, window.height / 2);
  addChild(background, 0);

  ov::Menu* menu = ov::Menu::create();
  ScreenBorders::addTo(this);

  WQTextManager* texts = WQTextManager::getInstance();
  // Filled in the first pass of the loop, before anything reads them, and unchanged afterwards.
  ov::Size firstButton, firstCard;
  for (const Mode& mode : kModes) {
    const float x = window.width * mode.x;
    const float y = window.height * kButtonY;
    ov::MenuItemSprite* button =
        FrameButton::create(mode.normalFrame, mode.pressedFrame,
                            [this, callback = mode.callback](ov::Ref*) { (this->*callback)(); });
    button->setPosition(x, y);
    menu->addChild(button, 0);
    // The keys start on one player.
    if (&mode == &kModes[0]) ov::MenuNavigator::markStartTarget(*button);

    ov::Sprite* card = ov::Sprite::createWithSpriteFrameName("mode_bg.png");
    if (&mode == &kModes[0]) {
      firstButton = button->getContentSize();
      firstCard = card->getContentSize();
    }
    // The anchor is the middle of the card's bottom edge, so the y below is where the card begins,
    // not its centre. With a first button 300 high and a first card 60 high, every card begins 100
    // + 30 = 130 above its button's centre.
    card->setAnchorPoint(ov::Vec2(0.5f, 0.0f));
    card->setPosition(x, y + firstButton.height / 3 + firstCard.height / 2);
    addChild(card, 0);

    ov::Sprite* label = ov::Sprite::createWithSpriteFrameName(texts->getLocalImg(mode.label));
    // The label is a child of the card, so its position counts from the card's lower left corner
    // and not from the window's.
    label->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2);
    card->addChild(label);

    // The stars are laid out on the first mode's picture and kept at those points on all three.
    StarFlashes::addTo(button, kButtonFlashes, firstButton);
  }

  ov::MenuItemSprite* back = BackButton::create([this](ov::Ref*) { btnBackCallback(); });
  menu->addChild(back, 0);

  // The menu goes in after the cards at the same order 0, so its buttons draw over them where they
  // overlap. The borders were added earlier but stay on top through their higher order.
  menu->setPosition(0.0f, 0.0f);
  addChild(menu, 0);
  return true;
}

// The mode is stored before the scene changes, so it is already set when the map screen is asked
// for. The other two callbacks keep the same order.
void GameModelLayer::singleModelCallback() {
  chooseMode(0);
  gotoMapScene();
}

void GameModelLayer::doubleCorpModelCallback() {
  chooseMode(1);
  gotoMapScene();
}

void GameModelLayer::doublePKModelCallback() {
  chooseMode(2);
  gotoMapScene();
}

void GameModelLayer::gotoMapScene() {
  SceneRouter::replaceWith(Screen::Map);
}

void GameModelLayer::btnBackCallback() {
  GameData::getInstance()->playSoundEffect("button.wav");
  SceneRouter::replaceWith(Screen::Menu);
}
