// The item information panel of the store: the item's picture, name, price and description, and
// one action. A prop is bought again and again with the panel open; a vehicle is bought (which
// closes the panel and celebrates) or equipped; a gold pack is handed to the platform's payment.
// One panel serves every tile: each tap fills it anew before showing it.
#pragma once

#include "data/StoreItemType.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "ui/WQExitableLayer.h"

namespace ov {
class LabelAtlas;
class LabelBMFont;
class MenuItemSprite;
class Sprite;
}  // namespace ov

class ItemInfoPanel : public WQExitableLayer {
 public:
  static constexpr const char* kBuySound = "store_buy_prop.wav";
  static constexpr const char* kButtonSound = "button.wav";
  static constexpr float kNoGoldSeconds = 1.0f;
  static constexpr float kPurchaseHintSeconds = 0.5f;

  // The one panel, built on first use and held until releaseInstance(). Null only when the
  // panel cannot be built.
  static ItemInfoPanel* getInstance();
  // Drops the singleton's hold; a panel still on a scene lives until that scene lets it go.
  static void releaseInstance();
  // The panel if one exists, without building it.
  static ItemInfoPanel* peekInstance();

  bool init() override;
  // Closing takes every button's taps away at once, although the panel still shrinks a while.
  void onQuit() override;

  // Fills the panel for catalogue item `index` of `type` (in range) and picks its action.
  void setItemInfo(StoreItemType type, int index);

  // Pays for the item when the gold suffices (else the "no_gold" hint), adds it to the stock,
  // notifies and saves.
  void btnBuyCallback(ov::Ref* sender);
  // Equips the vehicle, notifies, saves and closes.
  void btnEquipCallback(ov::Ref* sender);
  // Asks the platform's payment for the gold pack and closes; the gold arrives from there.
  void btnExchangeCallback(ov::Ref* sender);
  // A click, and closes.
  void btnCloseCallback(ov::Ref* sender);

  // The item the panel tells of and the panel's own children, for reading.
  StoreItemType getItemType() const { return itemType; }
  int getItemIndex() const { return itemIndex; }
  ov::MenuItemSprite* getActionButton() const { return actionButton; }
  ov::MenuItemSprite* getCloseButton() const { return closeButton; }
  ov::LabelBMFont* getActionLabel() const { return actionLabel; }
  ov::LabelAtlas* getCountLabel() const { return countLabel; }
  ov::LabelAtlas* getPriceLabel() const { return priceLabel; }
  ov::LabelBMFont* getNameLabel() const { return nameLabel; }
  ov::LabelBMFont* getInfoLabel() const { return infoLabel; }
  ov::Sprite* getBoard() const { return board; }

 private:
  // The layout every item starts from: gold price sign, both buttons, no count, touchable.
  void reset();
  void buySuccessAction();
  void buyPropSuccessAnimation();
  void showHint(const char* key, float seconds);
  void setAction(const char* captionKey, void (ItemInfoPanel::*action)(ov::Ref*));
  void buildButtons();

  StoreItemType itemType = STORE_ITEM_PROP;
  int itemIndex = -1;
  int ownedCount = 0;
  bool canTouch = true;
  // Children of the panel or its board, held by their parents.
  ov::Sprite* board = nullptr;
  ov::Sprite* itemPicture = nullptr;
  ov::LabelBMFont* nameLabel = nullptr;
  ov::LabelBMFont* infoLabel = nullptr;
  ov::LabelAtlas* priceLabel = nullptr;
  ov::Sprite* priceSign = nullptr;
  ov::LabelAtlas* countLabel = nullptr;
  ov::MenuItemSprite* closeButton = nullptr;
  ov::MenuItemSprite* actionButton = nullptr;
  ov::LabelBMFont* actionLabel = nullptr;
  ov::Vec2 closeButtonHome;
  ov::Vec2 countLabelHome;
};
