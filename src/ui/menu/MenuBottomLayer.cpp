// The row is laid out on a pitch of one button width plus two points, from the help button's
// picture; a hidden button keeps its slot empty.
#include "ui/menu/MenuBottomLayer.h"

#include "data/GameData.h"
#include "engine/action/EaseElasticOut.h"
#include "engine/action/MoveTo.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"
#include "platform/PlatformHandler.h"
#include "ui/help/HelpLayer.h"
#include "ui/help/InfoPanelFrame.h"
#include "ui/help/TeamInfoLayer.h"
#include "ui/menu/FrameButton.h"

namespace {

// Builds the menu's bottom row from a table plus a separate music toggle, and slides it up from
// below the window. Each table row names its pictures, its handler and a test for being shown. The
// toggle follows GameData: a tap writes the setting, and datachangeHandler sets the face from
// soundOn, with the layer listening only while on stage.
constexpr float kRowHeightFraction = 0.6f;  // of the button picture's height
constexpr float kRisePeriod = 0.3f;

struct RowButton {
  const char* normalFrame;
  const char* pressedFrame;
  void (MenuBottomLayer::*callback)(ov::Ref*);
  // Asked once, while init builds the row.
  bool (*shown)();
  // Slots are free positions, not a running count: the table leaves out 2.
  int slot;
};

bool always() {
  return true;
}

constexpr RowButton kRowButtons[] = {
    {"btn_help_nor.png", "btn_help_dow.png", &MenuBottomLayer::helpCallback, &always, 0},
    {"btn_team_info_nor.png", "btn_team_info_dow.png", &MenuBottomLayer::teamInfoCallback, &always,
     1},
    {"btn_rate_nor.png", "btn_rate_dow.png", &MenuBottomLayer::commentCallback, &always, 3},
    {"btn_more_nor.png", "btn_more_dow.png", &MenuBottomLayer::moreGameCallback,
     &PlatformHandler::isShowMoreGameBtn, 4},
};

ov::MenuItemSprite* faceItem(const char* frame) {
  // The toggle's faces have no pressed picture; the toggle swaps whole items instead.
  return ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName(frame), nullptr);
}

}  // namespace

MenuBottomLayer* MenuBottomLayer::create() {
  return ov::create<MenuBottomLayer>();
}

bool MenuBottomLayer::init() {
  if (!Layer::init()) return false;
  ov::SpriteFrame* help =
      ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_help_nor.png");
  // A missing help frame gives a zero size, so the pitch shrinks to 2 and the buttons nearly
  // overlap.
  const ov::Size button = help ? help->getOriginalSize() : ov::Size();
  // Cut to whole points: a width of 95.5 gives a pitch of 97, and slot 3 is centred at 47.75 + 291
  // = 338.75.
  const float pitch = static_cast<float>(static_cast<int>(button.width + 2.0f));
  const float rowY = kRowHeightFraction * button.height;
  auto slotX = [&](int slot) { return button.width / 2 + static_cast<float>(slot) * pitch; };

  ov::Menu* menu = ov::Menu::create();
  // Starts two pitches low; the action at the end of init brings it to 0.
  menu->setPosition(0.0f, -2.0f * pitch);
  addChild(menu);

  musicToggle_ = ov::MenuItemToggle::createWithCallback(
      [this](ov::Ref* sender) { musicCallback(sender); },
      {faceItem("btn_music_on.png"), faceItem("btn_music_off.png")});
  // The layer is not listening before onEnter, so the first face is set by hand, once the toggle
  // exists.
  datachangeHandler();
  musicToggle_->setPosition(slotX(kMusicSlot), rowY);
  menu->addChild(musicToggle_);

  for (const RowButton& row : kRowButtons) {
    ov::MenuItemSprite* item = FrameButton::create(
        row.normalFrame, row.pressedFrame,
        [this, callback = row.callback](ov::Ref* sender) { (this->*callback)(sender); });
    item->setPosition(slotX(row.slot), rowY);
    item->setVisible(row.shown());
    menu->addChild(item);
  }

  menu->runAction(ov::EaseElasticOut::create(ov::MoveTo::create(kRiseSeconds, ov::Vec2(0.0f, 0.0f)),
                                             kRisePeriod));
  return true;
}

void MenuBottomLayer::onEnter() {
  Layer::onEnter();
  GameData::getInstance()->addAListener(this);
}

void MenuBottomLayer::onExit() {
  GameData::getInstance()->removeAListener(this);
  Layer::onExit();
}

void MenuBottomLayer::datachangeHandler() {
  musicToggle_->setSelectedIndex(GameData::getInstance()->soundOn ? 0 : 1);
}

void MenuBottomLayer::helpCallback(ov::Ref*) {
  GameData::getInstance()->playSoundEffect("button2.wav");
  InfoPanelFrame::open(HelpLayer::create());
}

void MenuBottomLayer::teamInfoCallback(ov::Ref*) {
  GameData::getInstance()->playSoundEffect("button2.wav");
  InfoPanelFrame::open(TeamInfoLayer::create());
}

void MenuBottomLayer::musicCallback(ov::Ref*) {
  GameData* data = GameData::getInstance();
  data->playSoundEffect("button2.wav");
  // The toggle has already switched when this runs, so its index is the newly chosen state. The
  // click above is requested while the old setting still holds.
  data->setMusic(musicToggle_->getSelectedIndex() == 0, false);
  data->dataChanged();
}

void MenuBottomLayer::achievementCallback(ov::Ref*) {}

void MenuBottomLayer::commentCallback(ov::Ref*) {
  GameData::getInstance()->playSoundEffect("button2.wav");
  PlatformHandler::rateAppInStore();
}

void MenuBottomLayer::moreGameCallback(ov::Ref*) {
  GameData::getInstance()->playSoundEffect("button2.wav");
  PlatformHandler::showMoreGame();
}
