// Positions are fractions of the window unless a picture's own size is named, so the screen
// keeps its shape at any design size.
#include "ui/store/StoreLayer.h"

#include <array>
#include <string>

#include "data/GameData.h"
#include "data/StoreCatalogue.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/MenuNavigator.h"
#include "lib/flash/Flash.h"
#include "lib/text/WQTextManager.h"
#include "platform/PlatformHandler.h"
#include "ui/BackKeyRule.h"
#include "ui/menu/FrameButton.h"
#include "ui/store/ScorllView.h"
#include "ui/store/StoreDigitLabel.h"
#include "ui/store/StoreItem.h"
#include "ui/store/StoreLayout.h"
#include "ui/store/StoreTags.h"

namespace {

// The background is created from a picture file of its own; the frame, money and tab pictures are
// sprite frames.
constexpr const char* kBackground = "comm_bg.png";
constexpr const char* kFrame = "store_frame_bg.png";
constexpr const char* kMoneyBox = "money_bg.png";
constexpr const char* kMoneyIcon = "icon_money.png";
constexpr const char* kTabSelected = "btn_tab_dow.png";
constexpr const char* kTabNormal = "btn_tab_nor.png";
constexpr const char* kBackNormal = "btn_back_normal.png";
constexpr const char* kBackPressed = "btn_back_down.png";
constexpr const char* kTabFont = "btnFont.fnt";

constexpr ov::Vec2 kFrameAt{0.5f, 0.475f};
constexpr float kFrameScaleX = 1.14f;
// Wider and lower than the picture itself. The flashes are the frame's children, so this stretch
// applies to them as well.
constexpr float kFrameScaleY = 0.86f;

// The frame's star flashes, at fractions of the frame picture.
struct FrameFlash {
  STAR_TYPE type;
  float size;
  ov::Vec2 at;
};
constexpr FrameFlash kFrameFlashes[] = {
    {STAR0_BLINK, 1.75f, {0.0451f, 0.8635f}}, {STAR2_SPIN, 0.75f, {0.0127f, 0.7015f}},
    {STAR1_BLINK, 1.0f, {0.0225f, 0.3722f}},  {STAR0_BLINK, 0.75f, {0.0137f, 0.1553f}},
    {STAR0_BLINK, 1.25f, {0.9912f, 0.1673f}}, {STAR1_BLINK, 0.75f, {0.9833f, 0.4137f}},
    {STAR0_BLINK, 0.75f, {0.9824f, 0.7644f}}, {STAR0_BLINK, 1.25f, {0.9412f, 0.8648f}},
    {STAR1_BLINK, 1.5f, {0.8776f, 0.9183f}},  {STAR0_BLINK, 1.25f, {0.8384f, 0.921f}},
    {STAR0_SPIN, 0.75f, {0.8247f, 0.9518f}},  {STAR2_SPIN, 1.75f, {0.7982f, 0.9277f}},
    {STAR1_BLINK, 1.0f, {0.7365f, 0.9438f}},  {STAR0_BLINK, 1.5f, {0.7248f, 0.8942f}},
};

constexpr float kMoneyY = 0.92f;
// Of the gold icon's width: the icon overlaps the box's left end.
constexpr float kMoneyIconX = -0.55f;
// In icon widths from the window's middle: the box starts at -0.5, while the icon, centred at
// -0.55, spans -1.05 to -0.05. The icon so covers the first 0.45 of its width of the box, and its
// higher z-order keeps it in front.
constexpr float kMoneyBoxX = -0.5f;

// One tab per row of the catalogue, in StoreItemType order.
struct Tab {
  const char* captionKey;
  void (StoreLayer::*callback)();
};
// addTabs indexes this by type, so the order must match StoreItemType, or a caption would open
// another tab's grid.
constexpr std::array<Tab, kStoreItemTypeCount> kTabs = {{
    {"storetab_prop", &StoreLayer::propCallback},
    {"storetab_equip", &StoreLayer::equipmentCallback},
    {"storetab_exchange", &StoreLayer::exchangeCallback},
}};
constexpr float kTabScale = 0.86f;
constexpr float kTabY = 0.77f;
// Three tabs when the platform sells gold packs, two when it does not.
constexpr float kTabFirstXWithExchange = 0.15f;
// The tab centres fall at 0.15, 0.34 and 0.53 of the window's width.
constexpr float kTabStepWithExchange = 0.19f;
constexpr float kTabFirstXWithoutExchange = 0.25f;
// The two visible tabs stand at 0.25 and 0.5; the third is placed at 0.75 but hidden.
constexpr float kTabStepWithoutExchange = 0.25f;
// Indexes into the list of faces given to each toggle in addTabs, where the selected picture comes
// first. Swap the two together or not at all.
constexpr unsigned kTabShownSelected = 0;
constexpr unsigned kTabShownNormal = 1;

// Of the back button's size, from the window's top left.
constexpr float kBackX = 0.75f;
// A button of 100 by 80 in a window 640 high gets its centre at x 75 and y 640 - 48 = 592.
constexpr float kBackFromTop = 0.6f;

// Tiles per grid, by StoreItemType.
constexpr std::array<int, kStoreItemTypeCount> kItemCounts = {kPropCount, kVehicleCount,
                                                              kGoldPackCount};

}  // namespace

StoreLayer* StoreLayer::create() {
  return ov::create<StoreLayer>();
}

// The order matters: the tabs and the back button are added to tabMenu, so it must exist first,
// and initStoreItems comes last because it ends in viewShowHandler, which looks up the tabs
// through that menu.
bool StoreLayer::init() {
  if (!ov::Layer::init()) return false;
  addBackdrop();
  addMoneyDisplay();
  tabMenu = ov::Menu::create();
  tabMenu->setPosition(0.0f, 0.0f);
  addTabs();
  addBackButton();
  addChild(tabMenu, kStoreMenuZOrder);
  initStoreItems();
  return true;
}

void StoreLayer::addBackdrop() {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  ov::Sprite* background = ov::Sprite::create(kBackground);
  background->setPosition(window.width / 2.0f, window.height / 2.0f);
  addChild(background);
  ov::Sprite* frame = ov::Sprite::createWithSpriteFrameName(kFrame);
  frame->setPosition(fractionOf(window, kFrameAt));
  frame->setScale(kFrameScaleX, kFrameScaleY);
  addChild(frame);
  for (const FrameFlash& star : kFrameFlashes) {
    Flash* flash = Flash::create();
    flash->setType(star.type);
    flash->setSize(star.size);
    flash->setPosition(fractionOf(frame->getContentSize(), star.at));
    frame->addChild(flash);
  }
}

void StoreLayer::addMoneyDisplay() {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  ov::Sprite* icon = ov::Sprite::createWithSpriteFrameName(kMoneyIcon);
  const float iconWidth = icon->getContentSize().width;
  const float y = window.height * kMoneyY;
  icon->setPosition(window.width / 2.0f + kMoneyIconX * iconWidth, y);
  addChild(icon, kStoreMoneyIconZOrder);
  ov::Sprite* box = ov::Sprite::createWithSpriteFrameName(kMoneyBox);
  box->setAnchorPoint({0.0f, 0.5f});
  box->setPosition(window.width / 2.0f + kMoneyBoxX * iconWidth, y);
  addChild(box, kStoreMoneyBoxZOrder);
  // The zero is a placeholder until datachangeHandler writes the balance.
  moneyLabel = createStoreDigitLabel("0", kGoldDigits);
  // Centred, so the number grows evenly to both sides of the box as it gains digits.
  moneyLabel->setAnchorPoint({0.5f, 0.5f});
  moneyLabel->setPosition(fractionOf(box->getContentSize(), {0.5f, 0.5f}));
  box->addChild(moneyLabel);
}

void StoreLayer::addTabs() {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  const bool exchangeOffered = PlatformHandler::isShowStore();
  const float firstX = exchangeOffered ? kTabFirstXWithExchange : kTabFirstXWithoutExchange;
  const float step = exchangeOffered ? kTabStepWithExchange : kTabStepWithoutExchange;
  WQTextManager* texts = WQTextManager::getInstance();
  for (int type = 0; type < kStoreItemTypeCount; ++type) {
    const Tab& tab = kTabs[type];
    // The member pointer is copied into the lambda, so the handler does not depend on the loop's
    // reference. The two faces must stay in the order of kTabShownSelected and kTabShownNormal.
    ov::MenuItemToggle* toggle = ov::MenuItemToggle::createWithCallback(
        [this, callback = tab.callback](ov::Ref*) { (this->*callback)(); },
        {ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName(kTabSelected), nullptr),
         ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName(kTabNormal), nullptr)});
    ov::LabelBMFont* caption =
        ov::LabelBMFont::create(texts->getStringByName(tab.captionKey), kTabFont);
    caption->setPosition(fractionOf(toggle->getContentSize(), {0.5f, 0.5f}));
    toggle->addChild(caption, kStoreCaptionZOrder);
    toggle->setScale(kTabScale);
    toggle->setPosition(window.width * (firstX + step * static_cast<float>(type)),
                        window.height * kTabY);
    // Hidden rather than left out, so getTab still finds a toggle for this type and
    // viewShowHandler treats the three alike.
    if (type == STORE_ITEM_EXCHANGE && !exchangeOffered) toggle->setVisible(false);
    tabMenu->addChild(toggle, 0, STORE_TAB_TAG[type]);
  }
}

void StoreLayer::addBackButton() {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  ov::MenuItemSprite* back =
      FrameButton::create(kBackNormal, kBackPressed, [this](ov::Ref*) { btnBackCallback(); });
  const ov::Size size = back->getContentSize();
  back->setPosition(kBackX * size.width, window.height - kBackFromTop * size.height);
  ov::MenuNavigator::markStartTarget(*back, ov::MenuNavigator::StartRank::Fallback);
  tabMenu->addChild(back);
}

// Builds the three grids up front, one over the other in the same place, and then shows one.
// Changing tabs afterwards is a matter of visibility, so no tile is rebuilt.
void StoreLayer::initStoreItems() {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  for (int type = 0; type < kStoreItemTypeCount; ++type) {
    ScorllView* view = ScorllView::create();
    view->setViewSize({kGridWidth, kGridHeight});
    view->setLayout(kGridRows, kGridColumns);
    // The bound keeps index inside the catalogue row, which setTypeAndIndex relies on.
    for (int index = 0; index < kItemCounts[type]; ++index) {
      StoreItem* item = StoreItem::create();
      item->setTypeAndIndex(static_cast<StoreItemType>(type), index);
      item->setScale(kTileScale);
      // The keys start on the first item of the tab shown.
      if (index == 0) ov::MenuNavigator::markStartTarget(*item);
      view->addAItem(item);
    }
    // The position is the grid's lower-left corner: in a window 1136 wide x is 568 - 429 = 139,
    // leaving the same 139 on the right.
    view->setPosition(window.width / 2.0f - kGridWidth / 2.0f, kGridBottom);
    addChild(view, kStoreGridZOrder, STORE_VIEW_TAG[type]);
  }
  // Until this call no grid has been hidden and no tab marked, so it also sets the opening state
  // of both.
  viewShowHandler(STORE_ITEM_PROP);
}

// Null when no child has the tag or the child is of another class; the callers here test for it.
ScorllView* StoreLayer::getView(StoreItemType type) const {
  return dynamic_cast<ScorllView*>(getChildByTag(STORE_VIEW_TAG[type]));
}

ov::MenuItemToggle* StoreLayer::getTab(StoreItemType type) const {
  return dynamic_cast<ov::MenuItemToggle*>(tabMenu->getChildByTag(STORE_TAB_TAG[type]));
}

void StoreLayer::viewShowHandler(StoreItemType type) {
  // datachangeHandler reads this to decide whether the vehicle marks need work.
  currentTab = type;
  for (int each = 0; each < kStoreItemTypeCount; ++each) {
    const auto tabType = static_cast<StoreItemType>(each);
    if (ScorllView* view = getView(tabType)) view->setVisible(each == type);
    // Each toggle's face is set, the pressed one's included, so the tabs agree with the grid
    // whatever face a press left behind. For type 1, tab 1 gets index 0 and tabs 0 and 2 get index
    // 1.
    if (ov::MenuItemToggle* tab = getTab(tabType))
      tab->setSelectedIndex(each == type ? kTabShownSelected : kTabShownNormal);
  }
}

// The sound is played in the three callbacks and not in viewShowHandler, so initStoreItems can
// choose the opening tab silently.
void StoreLayer::propCallback() {
  GameData::getInstance()->playSoundEffect(kButtonSound);
  viewShowHandler(STORE_ITEM_PROP);
}

void StoreLayer::equipmentCallback() {
  GameData::getInstance()->playSoundEffect(kButtonSound);
  viewShowHandler(STORE_ITEM_EQUIPMENT);
}

void StoreLayer::exchangeCallback() {
  GameData::getInstance()->playSoundEffect(kButtonSound);
  viewShowHandler(STORE_ITEM_EXCHANGE);
}

void StoreLayer::btnBackCallback() {
  if (leaving) return;
  // Set before anything else is called, as the button and the back key both end here. It is not
  // cleared again, so a layer serves one visit.
  leaving = true;
  GameData* data = GameData::getInstance();
  data->playSoundEffect(kButtonSound);
  ov::Director::getInstance()->popScene();
  data->dataChanged();
}

void StoreLayer::datachangeHandler() {
  // The gold is unsigned: shown as a signed number a balance past 2^31 would start with a sign
  // the digit map has no cell for.
  moneyLabel->setString(std::to_string(GameData::getInstance()->money.getValue()));
  // StoreItem::reset returns at once for props and gold packs, so the vehicle grid is the one
  // worth refreshing.
  if (currentTab == STORE_ITEM_EQUIPMENT) {
    if (ScorllView* vehicles = getView(STORE_ITEM_EQUIPMENT)) vehicles->reset();
  }
}

void StoreLayer::onKeyReleasedHandler(ov::KeyCode key, ov::Event*) {
  if (key != ov::KeyCode::Back) return;
  // When a layer was closed the key is used up, so one press never closes the panel and leaves the
  // store together.
  if (BackKeyRule::quitExitableLayer()) return;
  btnBackCallback();
}

// What is registered here is undone in onExit. Both the listener entry and the key lambda hold
// this layer's plain pointer, so they must not outlast its time on stage.
void StoreLayer::onEnter() {
  ov::Layer::onEnter();
  GameData::getInstance()->addAListener(this);
  ov::EventListenerKeyboard* keys = ov::EventListenerKeyboard::create();
  // Acts on the release, not the press.
  keys->onKeyReleased = [this](ov::KeyCode key, ov::Event* event) {
    onKeyReleasedHandler(key, event);
  };
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys,
                                                                                            this);
}

void StoreLayer::onExit() {
  // Unregistered before the base class leaves the stage, so no data change reaches the layer after
  // that.
  GameData::getInstance()->removeAListener(this);
  ov::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  ov::Layer::onExit();
}
