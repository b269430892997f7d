// Positions on the board are fractions of the board picture, so the art may change size freely.
// Gold is checked and taken here; the game data only add the item to the stock.
#include "ui/store/ItemInfoPanel.h"

#include "data/GameData.h"
#include "data/StoreCatalogue.h"
#include "engine/action/JumpBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/InstanceSlot.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuNavigator.h"
#include "lib/hint/Hint.h"
#include "lib/text/WQTextManager.h"
#include "lib/tools/WQTools.h"
#include "platform/PlatformHandler.h"
#include "ui/store/BuySuccess.h"
#include "ui/store/StoreDigitLabel.h"
#include "ui/store/StoreLayout.h"
#include "ui/store/StoreTags.h"

namespace {

// The singleton's own reference lives in the slot until releaseInstance().
using PanelSlot = ov::InstanceSlot<ItemInfoPanel>;

ItemInfoPanel* makeRetainedPanel() {
  ItemInfoPanel* panel = ov::create<ItemInfoPanel>();
  if (panel) panel->retain();
  return panel;
}

constexpr const char* kBoard = "info_panel.png";
constexpr const char* kPictureBox = "item_bg.png";
constexpr const char* kGoldSign = "icon_money.png";
constexpr const char* kDollarSign = "sign_dollar.png";
constexpr const char* kButtonNormal = "btn_panel_nor.png";
constexpr const char* kButtonPressed = "btn_panel_dow.png";
constexpr const char* kInfoFont = "info_font.fnt";
constexpr const char* kButtonFont = "btnFont.fnt";
constexpr const char* kCloseCaption = "commbtn_back";
constexpr const char* kBuyCaption = "iteminfopanel_buy";
constexpr const char* kEquipCaption = "iteminfopanel_equip";
constexpr const char* kExchangeCaption = "iteminfopanel_exchange";
constexpr const char* kNoGoldKey = "no_gold";
constexpr const char* kPurchaseSuccessKey = "purchase_success";

// Localised titles and where they stand on the board.
struct BoardTitle {
  const char* picture;
  ov::Vec2 at;
};
constexpr BoardTitle kTitles[] = {
    {"str_name.png", {0.48f, 0.78f}},
    {"str_price.png", {0.48f, 0.63f}},
    {"str_info.png", {0.16f, 0.38f}},
};

// Fractions of the board.
constexpr ov::Vec2 kPictureBoxAt{0.22f, 0.66f};
constexpr ov::Vec2 kNameAt{0.56f, 0.78f};
constexpr ov::Vec2 kPriceSignAt{0.6f, 0.63f};
constexpr float kPriceSignScale = 0.6f;
constexpr ov::Vec2 kPriceAt{0.65f, 0.63f};
constexpr ov::Vec2 kInfoAt{0.22f, 0.374f};
constexpr float kActionButtonX = 0.3f;
constexpr float kCloseButtonX = 0.7f;
constexpr float kLoneCloseButtonX = 0.5f;
// Of the button picture's height: the buttons straddle the board's lower edge, as on the other
// panels of the game.
constexpr float kButtonY = 0.48f;
// Of the picture box: the stock count sits in its lower right corner.
constexpr ov::Vec2 kCountAt{0.93f, 0.06f};
// The count's hop after a purchase.
constexpr float kHopSeconds = 0.1f;
constexpr ov::Vec2 kHopBy{0.0f, 5.0f};
constexpr float kHopHeight = 5.0f;
// Of the window: the notices stand above the board's texts, over its upper rim, where they
// cover none of what the player is reading.
constexpr ov::Vec2 kHintAt{0.5f, 0.92f};
// Each notice comes with a short pop, so a second purchase is seen as one of its own.
constexpr float kHintPopFrom = 0.8f;
constexpr float kHintPopSeconds = 0.12f;

std::string text(const char* key) {
  return WQTextManager::getInstance()->getStringByName(key);
}

ov::MenuItemSprite* panelButton(const char* captionKey, ov::LabelBMFont** caption) {
  ov::MenuItemSprite* button =
      ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName(kButtonNormal),
                                 ov::Sprite::createWithSpriteFrameName(kButtonPressed));
  ov::LabelBMFont* label = ov::LabelBMFont::create(text(captionKey), kButtonFont);
  label->setPosition(fractionOf(button->getContentSize(), {0.5f, 0.5f}));
  button->addChild(label, kStoreCaptionZOrder);
  if (caption != nullptr) *caption = label;
  return button;
}

}  // namespace

ItemInfoPanel* ItemInfoPanel::getInstance() {
  return PanelSlot::get(&makeRetainedPanel);
}

void ItemInfoPanel::releaseInstance() {
  PanelSlot::reset();
}

ItemInfoPanel* ItemInfoPanel::peekInstance() {
  return PanelSlot::peek();
}

bool ItemInfoPanel::init() {
  if (!WQExitableLayer::init()) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  board = ov::Sprite::createWithSpriteFrameName(kBoard);
  board->setPosition(window.width / 2.0f, window.height / 2.0f);
  addChild(board);
  const ov::Size boardSize = board->getContentSize();

  ov::Sprite* pictureBox = ov::Sprite::createWithSpriteFrameName(kPictureBox);
  pictureBox->setPosition(fractionOf(boardSize, kPictureBoxAt));
  board->addChild(pictureBox);
  const ov::Size boxSize = pictureBox->getContentSize();
  itemPicture = ov::Sprite::create();
  itemPicture->setPosition(fractionOf(boxSize, {0.5f, 0.5f}));
  pictureBox->addChild(itemPicture);
  countLabel = createStoreDigitLabel("0", kGoldDigits);
  countLabel->setAnchorPoint({1.0f, 0.0f});
  countLabelHome = fractionOf(boxSize, kCountAt);
  countLabel->setPosition(countLabelHome);
  countLabel->setVisible(false);
  pictureBox->addChild(countLabel, kStoreCaptionZOrder);

  WQTextManager* texts = WQTextManager::getInstance();
  for (const BoardTitle& title : kTitles) {
    ov::Sprite* picture = ov::Sprite::createWithSpriteFrameName(texts->getLocalImg(title.picture));
    picture->setPosition(fractionOf(boardSize, title.at));
    board->addChild(picture);
  }
  nameLabel = ov::LabelBMFont::create("", kInfoFont);
  nameLabel->setAnchorPoint({0.0f, 0.5f});
  nameLabel->setPosition(fractionOf(boardSize, kNameAt));
  board->addChild(nameLabel);
  priceSign = ov::Sprite::createWithSpriteFrameName(kGoldSign);
  priceSign->setPosition(fractionOf(boardSize, kPriceSignAt));
  board->addChild(priceSign);
  priceLabel = createStoreDigitLabel("0", kExchangePriceDigits);
  priceLabel->setAnchorPoint({0.0f, 0.5f});
  priceLabel->setPosition(fractionOf(boardSize, kPriceAt));
  board->addChild(priceLabel);
  infoLabel = ov::LabelBMFont::create("", kInfoFont);
  infoLabel->setAnchorPoint({0.0f, 0.5f});
  infoLabel->setPosition(fractionOf(boardSize, kInfoAt));
  board->addChild(infoLabel);

  buildButtons();
  return true;
}

void ItemInfoPanel::buildButtons() {
  const ov::Size boardSize = board->getContentSize();
  closeButton = panelButton(kCloseCaption, nullptr);
  closeButton->setCallback([this](ov::Ref* sender) { btnCloseCallback(sender); });
  const float y = closeButton->getContentSize().height * kButtonY;
  closeButtonHome = {boardSize.width * kCloseButtonX, y};
  closeButton->setPosition(closeButtonHome);
  actionButton = panelButton(kBuyCaption, &actionLabel);
  actionButton->setPosition(boardSize.width * kActionButtonX, y);
  // The keys start on the action, or on closing when there is none.
  ov::MenuNavigator::markStartTarget(*actionButton);
  ov::MenuNavigator::markStartTarget(*closeButton, ov::MenuNavigator::StartRank::Fallback);
  ov::Menu* menu = ov::Menu::create({actionButton, closeButton});
  menu->setPosition(0.0f, 0.0f);
  board->addChild(menu);
}

void ItemInfoPanel::onQuit() {
  canTouch = false;
  WQExitableLayer::onQuit();
}

void ItemInfoPanel::setItemInfo(StoreItemType type, int index) {
  itemIndex = index;
  itemType = type;
  GameData* data = GameData::getInstance();
  ownedCount = type == STORE_ITEM_PROP ? static_cast<int>(data->propCount[index].getValue()) : 0;
  const StoreItemInfo& item = storeCatalogue[type][index];
  itemPicture->setSpriteFrame(item.picture);
  nameLabel->setString(text(item.nameKey));
  priceLabel->setString(WQTools::wqIntToStr(storePrice[type][index]));
  infoLabel->setString(text(item.infoKey));
  reset();
  switch (type) {
    case STORE_ITEM_PROP:
      countLabel->setVisible(true);
      setAction(kBuyCaption, &ItemInfoPanel::btnBuyCallback);
      break;
    case STORE_ITEM_EQUIPMENT:
      switch (data->getEquiptStateByIndex(index)) {
        case kEquipStateOwned:
          setAction(kEquipCaption, &ItemInfoPanel::btnEquipCallback);
          break;
        case kEquipStateNotOwned:
          setAction(kBuyCaption, &ItemInfoPanel::btnBuyCallback);
          break;
        default:  // equipped already: nothing to do but close
          actionButton->setVisible(false);
          actionButton->setCallback({});
          closeButton->setPositionX(board->getContentSize().width * kLoneCloseButtonX);
          break;
      }
      break;
    case STORE_ITEM_EXCHANGE:
      priceSign->setSpriteFrame(WQTextManager::getInstance()->getLocalImg(kDollarSign));
      priceLabel->setString(text(item.priceTextKey));
      setAction(kExchangeCaption, &ItemInfoPanel::btnExchangeCallback);
      break;
  }
}

void ItemInfoPanel::reset() {
  priceSign->setSpriteFrame(kGoldSign);
  priceSign->setScale(kPriceSignScale);
  actionButton->setVisible(true);
  closeButton->setPosition(closeButtonHome);
  // A hop cut short by closing the panel would leave the count out of place.
  countLabel->stopAllActions();
  countLabel->setPosition(countLabelHome);
  countLabel->setVisible(false);
  countLabel->setString(WQTools::wqIntToStr(ownedCount));
  canTouch = true;
}

void ItemInfoPanel::setAction(const char* captionKey, void (ItemInfoPanel::*action)(ov::Ref*)) {
  actionLabel->setString(text(captionKey));
  actionButton->setCallback([this, action](ov::Ref* sender) { (this->*action)(sender); });
}

void ItemInfoPanel::showHint(const char* key, float seconds) {
  Hint* hint = Hint::getInstance();
  if (hint == nullptr) return;
  hint->setPosition(fractionOf(ov::Director::getInstance()->getWinSize(), kHintAt));
  hint->setHint(text(key), seconds);
  hint->setScale(kHintPopFrom);
  hint->runAction(ov::ScaleTo::create(kHintPopSeconds, 1.0f));
}

void ItemInfoPanel::btnBuyCallback(ov::Ref*) {
  // A closing panel's buttons still take taps while it shrinks; a second tap on a vehicle just
  // bought would take its price again.
  if (!canTouch) return;
  const PurchaseResult result = GameData::getInstance()->buyStoreItem(itemType, itemIndex);
  if (result == PurchaseResult::NotEnoughGold) showHint(kNoGoldKey, kNoGoldSeconds);
  if (result == PurchaseResult::Bought) buySuccessAction();
}

void ItemInfoPanel::buySuccessAction() {
  if (itemType == STORE_ITEM_PROP) {
    ownedCount += 1;
    buyPropSuccessAnimation();
    return;
  }
  onQuit();
  ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  BuySuccess* celebration = BuySuccess::create();
  if (scene == nullptr || celebration == nullptr) return;
  celebration->initWithImage(itemIndex);
  scene->addChild(celebration, kBuySuccessZOrder);
}

void ItemInfoPanel::buyPropSuccessAnimation() {
  GameData::getInstance()->playSoundEffect(kBuySound);
  countLabel->setString(WQTools::wqIntToStr(ownedCount));
  ov::JumpBy* hop = ov::JumpBy::create(kHopSeconds, kHopBy, kHopHeight, 1);
  countLabel->runAction(ov::Sequence::create(hop, hop->reverse()));
  showHint(kPurchaseSuccessKey, kPurchaseHintSeconds);
}

void ItemInfoPanel::btnEquipCallback(ov::Ref*) {
  if (!canTouch) return;
  canTouch = false;
  GameData::getInstance()->equipVehicle(itemIndex);
  onQuit();
}

void ItemInfoPanel::btnExchangeCallback(ov::Ref*) {
  // One tap asks for one payment: a second tap while the panel shrinks is ignored.
  if (!canTouch) return;
  canTouch = false;
  GameData::getInstance()->playSoundEffect(kButtonSound);
  PlatformHandler::purchaseItemByIndex(itemIndex);
  onQuit();
}

void ItemInfoPanel::btnCloseCallback(ov::Ref*) {
  if (!canTouch) return;
  canTouch = false;
  GameData::getInstance()->playSoundEffect(kButtonSound);
  onQuit();
}
