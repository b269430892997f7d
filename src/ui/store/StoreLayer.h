// The store screen: the player's gold at the top, three tabs (props, vehicles, gold packs) and
// under the chosen tab its grid of tiles. It follows the game data, so purchases and equipping
// in the item panel show at once in the gold display and the vehicle marks.
#pragma once

#include "data/StoreItemType.h"
#include "data/WQDataChangeListener.h"
#include "engine/scene/Layer.h"

namespace ov {
class Event;
class LabelAtlas;
class Menu;
class MenuItemToggle;
enum class KeyCode;
}  // namespace ov

class ScorllView;

class StoreLayer : public ov::Layer, public WQDataChangeListener {
 public:
  static constexpr const char* kButtonSound = "button.wav";
  static constexpr int kGridRows = 2;
  static constexpr int kGridColumns = 3;
  static constexpr float kGridWidth = 858.0f;
  static constexpr float kGridHeight = 424.0f;
  static constexpr float kGridBottom = 34.0f;
  static constexpr float kTileScale = 0.845f;

  // The whole screen, on the props tab; autoreleased.
  static StoreLayer* create();
  bool init() override;

  // The tabs: a click, then their tab.
  void propCallback();
  void equipmentCallback();
  void exchangeCallback();
  // Shows the grid of `type` and marks its tab as chosen.
  void viewShowHandler(StoreItemType type);
  // A click, leaves the store, and tells the data listeners of the screen beneath.
  void btnBackCallback();
  // The gold display, and the vehicle marks when the vehicles are shown.
  void datachangeHandler() override;
  // The back key closes the item panel if one is open, else leaves like the back button.
  void onKeyReleasedHandler(ov::KeyCode key, ov::Event* event);

  // Follows the game data and the back key while on stage.
  void onEnter() override;
  void onExit() override;

  // The tab shown and the layer's own children, for reading.
  StoreItemType getCurrentTab() const { return currentTab; }
  ov::LabelAtlas* getMoneyLabel() const { return moneyLabel; }
  ov::Menu* getTabMenu() const { return tabMenu; }
  // The grid of `type` (a child of the layer).
  ScorllView* getView(StoreItemType type) const;
  // The tab toggle of `type` (a child of the menu).
  ov::MenuItemToggle* getTab(StoreItemType type) const;

 private:
  void addBackdrop();
  void addMoneyDisplay();
  void addTabs();
  void addBackButton();
  void initStoreItems();

  ov::LabelAtlas* moneyLabel = nullptr;  // children, held by their parents
  ov::Menu* tabMenu = nullptr;
  StoreItemType currentTab = STORE_ITEM_PROP;
  // The store has been left: a second back in the same frame would pop the screen beneath too.
  bool leaving = false;
};
