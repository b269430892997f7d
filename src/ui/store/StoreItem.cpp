// Positions on the tile are fractions of the tile picture, so the art may change size freely.
#include "ui/store/StoreItem.h"

#include "data/GameData.h"
#include "data/StoreCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "lib/text/WQTextManager.h"
#include "ui/WQExitableTags.h"
#include "ui/store/ItemInfoPanel.h"
#include "ui/store/StoreDigitLabel.h"
#include "ui/store/StoreLayout.h"
#include "ui/store/StoreTags.h"

namespace {

constexpr const char* kPictureBox = "exchange_item_bg.png";
constexpr const char* kLock = "store_item_lock.png";
constexpr const char* kEquippedTag = "item_tag_bg.png";
// This name and the dollar sign's go through getLocalImg before they are used as frame names; the
// lock, the tag and the picture box are used as written.
constexpr const char* kEquippedText = "str_equipped.png";
constexpr const char* kDollarSign = "sign_dollar.png";
constexpr const char* kNameFont = "store_item_name_font.fnt";

// Fractions of the tile picture.
constexpr ov::Vec2 kPictureBoxAt{0.5f, 0.6f};
constexpr ov::Vec2 kPictureAt{0.5f, 0.575f};
constexpr ov::Vec2 kNameAt{0.52f, 0.22f};
// Heights only: the x of a pack's amount and price comes from the measured label widths, so that
// each row sits centred whatever its length.
constexpr float kPackAmountY = 0.385f;
constexpr float kPackPriceY = 0.215f;
constexpr ov::Vec2 kLockAt{0.8f, 0.8f};
constexpr ov::Vec2 kEquippedTagAt{0.75f, 0.82f};
// Of the tag picture.
constexpr ov::Vec2 kEquippedTextAt{0.5f, 0.55f};

}  // namespace

StoreItem* StoreItem::create() {
  return ov::create<StoreItem>();
}

bool StoreItem::init() {
  if (!WQStoreItem::init()) return false;
  tileBg = ov::Sprite::createWithSpriteFrameName(kNormalFace);
  addChild(tileBg);
  const ov::Size tile = tileBg->getContentSize();
  // The tile's origin is the middle of its background, so the rectangle reaches half a size each
  // way: a 200 by 240 picture gives x from -100 to 100 and y from -120 to 120.
  touchRect = ov::Rect(-tile.width / 2.0f, -tile.height / 2.0f, tile.width, tile.height);
  ov::Sprite* pictureBox = ov::Sprite::createWithSpriteFrameName(kPictureBox);
  pictureBox->setPosition(fractionOf(tile, kPictureBoxAt));
  tileBg->addChild(pictureBox);
  // Stays empty until setTypeAndIndex gives it a frame, which is why init must have run before
  // that call.
  itemPicture = ov::Sprite::create();
  itemPicture->setPosition(fractionOf(tile, kPictureAt));
  tileBg->addChild(itemPicture);
  return true;
}

// Meant for one call per tile: the labels are added to the background without removing earlier
// ones, so a second call would draw new text over the old. Neither value is checked before it
// indexes the catalogue.
void StoreItem::setTypeAndIndex(StoreItemType type, int index) {
  itemType = type;
  itemIndex = index;
  itemPicture->setSpriteFrame(storeCatalogue[type][index].picture);
  if (type == STORE_ITEM_EXCHANGE)
    addPackAmountAndPrice();
  else
    addName();
  // Needs the type and index stored above; this gives a vehicle its first lock or tag.
  reset();
}

void StoreItem::addName() {
  const std::string name =
      WQTextManager::getInstance()->getStringByName(storeCatalogue[itemType][itemIndex].nameKey);
  ov::LabelBMFont* label = ov::LabelBMFont::create(name, kNameFont);
  label->setPosition(fractionOf(tileBg->getContentSize(), kNameAt));
  tileBg->addChild(label);
}

void StoreItem::addPackAmountAndPrice() {
  const StoreItemInfo& pack = storeCatalogue[itemType][itemIndex];
  const ov::Size tile = tileBg->getContentSize();
  ov::LabelAtlas* amount = createStoreDigitLabel(pack.countText, kExchangeCountDigits);
  // With the anchor at the left edge, x is where the text starts: on a tile 200 wide an amount 80
  // wide starts at 60 and leaves 60 on the right.
  amount->setAnchorPoint({0.0f, 0.5f});
  amount->setPosition((tile.width - amount->getContentSize().width) / 2.0f,
                      tile.height * kPackAmountY);
  tileBg->addChild(amount);

  WQTextManager* texts = WQTextManager::getInstance();
  ov::Sprite* sign = ov::Sprite::createWithSpriteFrameName(texts->getLocalImg(kDollarSign));
  ov::LabelAtlas* price =
      createStoreDigitLabel(texts->getStringByName(pack.priceTextKey), kExchangePriceDigits);
  const float signWidth = sign->getContentSize().width;
  // Sign and price are centred as one group. On a tile 200 wide with a sign of 20 and a price of
  // 100, left is 40, the sign's centre 50, and the price runs from 60 to 160.
  const float left = (tile.width - signWidth - price->getContentSize().width) / 2.0f;
  const float y = tile.height * kPackPriceY;
  sign->setPosition(left + signWidth / 2.0f, y);
  price->setAnchorPoint({0.0f, 0.5f});
  price->setPosition(left + signWidth, y);
  tileBg->addChild(sign);
  tileBg->addChild(price);
}

// Both marks are removed before one is chosen, so repeated calls never stack them and a vehicle
// just bought loses its lock. The index test covers a tile that has not been filled yet.
void StoreItem::reset() {
  if (itemType != STORE_ITEM_EQUIPMENT || itemIndex < 0) return;
  tileBg->removeChildByTag(ITEM_LOCK_TAG);
  tileBg->removeChildByTag(ITEM_EQUIPPED_TAG);
  const ov::Size tile = tileBg->getContentSize();
  switch (GameData::getInstance()->getEquiptStateByIndex(itemIndex)) {
    case kEquipStateNotOwned: {
      ov::Sprite* lock = ov::Sprite::createWithSpriteFrameName(kLock);
      lock->setPosition(fractionOf(tile, kLockAt));
      tileBg->addChild(lock, kStoreItemMarkZOrder, ITEM_LOCK_TAG);
      break;
    }
    case kEquipStateEquipped: {
      ov::Sprite* tag = ov::Sprite::createWithSpriteFrameName(kEquippedTag);
      ov::Sprite* text = ov::Sprite::createWithSpriteFrameName(
          WQTextManager::getInstance()->getLocalImg(kEquippedText));
      text->setPosition(fractionOf(tag->getContentSize(), kEquippedTextAt));
      // The text hangs on the tag, so removing the tag by ITEM_EQUIPPED_TAG takes the text with
      // it.
      tag->addChild(text);
      tag->setPosition(fractionOf(tile, kEquippedTagAt));
      tileBg->addChild(tag, kStoreItemMarkZOrder, ITEM_EQUIPPED_TAG);
      break;
    }
    default:  // owned: no mark
      break;
  }
}

bool StoreItem::onTouchBeganHandler(ov::Touch* touch) {
  if (!touchRect.containsPoint(convertTouchToNodeSpaceAR(touch))) return false;
  // Records the claim; onTouchEndHandler acts only while this is set and clears it again.
  isPressed = true;
  tileBg->setSpriteFrame(kPressedFace);
  return true;
}

bool StoreItem::onTouchEndHandler(bool isTap) {
  if (!isPressed) return false;
  tileBg->setSpriteFrame(kNormalFace);
  isPressed = false;
  // A touch that ends as something other than a tap gets the normal face back but opens nothing.
  if (isTap) showItemInfoPanel();
  return true;
}

void StoreItem::showItemInfoPanel() {
  ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  ItemInfoPanel* panel = ItemInfoPanel::getInstance();
  if (scene == nullptr || panel == nullptr) return;
  panel->setItemInfo(itemType, itemIndex);
  panel->onShow();
  scene->addChild(panel, kExitableLayerZOrder, EXITABLE_LAYER_TAG);
}
