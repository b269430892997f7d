// One tile of the store: the item's picture on the tile, its name (or, for a gold pack, its
// amount and price), and for a vehicle a lock while it is not owned or a tag while it is
// equipped. A tap opens the item information panel.
#pragma once

#include "data/StoreItemType.h"
#include "engine/base/Rect.h"
#include "ui/store/WQStoreItem.h"

namespace ov {
class Sprite;
class Touch;
}  // namespace ov

class StoreItem : public WQStoreItem {
 public:
  static constexpr const char* kNormalFace = "btn_store_item_nor.png";
  static constexpr const char* kPressedFace = "btn_store_item_dow.png";

  // An empty tile; autoreleased. setTypeAndIndex fills it.
  static StoreItem* create();
  bool init() override;

  // Shows catalogue item `index` of `type` (in range); then reset().
  void setTypeAndIndex(StoreItemType type, int index);
  // Fills the item information panel with this item and opens it over the running scene.
  void showItemInfoPanel();

  bool onTouchBeganHandler(ov::Touch* touch) override;
  bool onTouchEndHandler(bool isTap) override;
  // A vehicle's lock or equipped tag, as the game data say now; other tiles have no marks.
  void reset() override;

  // Whether a touch began on the tile, and its background picture (a child).
  bool getIsPressed() const { return isPressed; }
  ov::Sprite* getTileBg() const { return tileBg; }

 private:
  void addName();
  void addPackAmountAndPrice();

  int itemIndex = -1;
  StoreItemType itemType = STORE_ITEM_PROP;
  ov::Sprite* tileBg = nullptr;       // a child of the tile
  ov::Sprite* itemPicture = nullptr;  // a child of tileBg
  bool isPressed = false;
  ov::Rect touchRect;
};
