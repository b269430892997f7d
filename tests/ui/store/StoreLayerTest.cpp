// The store screen: which tabs the platform allows and where they stand, one grid per tab, a tap
// on a tile opening the item panel, the back key closing the panel before the store, and the
// gold display and vehicle marks following the game data without a rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "StoreFixture.h"
#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"
#include "support/GameDataBuilders.h"
#include "ui/store/ScorllView.h"
#include "ui/store/StoreItem.h"
#include "ui/store/StoreTags.h"

namespace {

// Drives the store screen by taps, drags and back-key releases and reads the result from its tabs,
// grids, tiles and panel. The platform's answer has to be set before openStore(), as the tabs are
// expected to be in place when it returns. Changes to the game data are announced with
// dataChanged() and checked on the same layer, while scene changes and panel animations need
// steps() before they can be checked. Expected tab positions are fractions of the 1136-point
// width.
constexpr float kW = 1136.0f;

class StoreLayerTest : public storetest::StoreFixture {
 protected:
  // The cast is unchecked and relies on the grids holding StoreItem objects; index must lie inside
  // the grid. The grid keeps ownership of the tile.
  static StoreItem* tile(StoreLayer* layer, StoreItemType type, int index) {
    return static_cast<StoreItem*>(layer->getView(type)->getItems()[index].get());
  }
  // Counts matches in the whole audio log, so a test takes a count first and compares against it
  // later.
  static int buttonSounds() {
    const auto& calls = audioCalls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
      return c.find("button.wav") != std::string::npos;
    }));
  }
};

TEST_F(StoreLayerTest, WithoutAPlatformStoreTheExchangeTabIsHiddenAndTwoTabsShareTheRow) {
  StoreLayer* layer = openStore();
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(layer->getTab(STORE_ITEM_EXCHANGE)->isVisible());
  // With two tabs the row stands at 284 and 568 points.
  EXPECT_FLOAT_EQ(layer->getTab(STORE_ITEM_PROP)->getPositionX(), 0.25f * kW);
  EXPECT_FLOAT_EQ(layer->getTab(STORE_ITEM_EQUIPMENT)->getPositionX(), 0.5f * kW);
  // Where the hidden tab would be, a tap reaches nothing.
  tap(layer->getTab(STORE_ITEM_EXCHANGE));
  // The store opens on the prop tab, so finding it still current shows that the tap changed
  // nothing.
  EXPECT_EQ(layer->getCurrentTab(), STORE_ITEM_PROP);
}

TEST_F(StoreLayerTest, APlatformThatSellsGoldPacksGetsThreeTabsAndTheExchangeGrid) {
  platformSellsGoldPacks(true);
  StoreLayer* layer = openStore();
  // Indexed by item type: 170.4, 386.24 and 602.08 points.
  const float expectedX[] = {0.15f * kW, 0.34f * kW, 0.53f * kW};
  for (int type = 0; type < kStoreItemTypeCount; ++type) {
    ov::MenuItemToggle* tab = layer->getTab(static_cast<StoreItemType>(type));
    EXPECT_TRUE(tab->isVisible()) << type;
    EXPECT_FLOAT_EQ(tab->getPositionX(), expectedX[type]) << type;
  }
  tap(layer->getTab(STORE_ITEM_EXCHANGE));
  EXPECT_EQ(layer->getCurrentTab(), STORE_ITEM_EXCHANGE);
  EXPECT_TRUE(layer->getView(STORE_ITEM_EXCHANGE)->isVisible());
  EXPECT_EQ(layer->getView(STORE_ITEM_EXCHANGE)->getItems().size(), 6u);
}

TEST_F(StoreLayerTest, EachTabShowsOnlyItsOwnGridAndMarksItselfChosenWithAClick) {
  StoreLayer* layer = openStore();
  EXPECT_EQ(layer->getView(STORE_ITEM_PROP)->getItems().size(), 5u);
  EXPECT_EQ(layer->getView(STORE_ITEM_EQUIPMENT)->getItems().size(), 6u);
  // The vehicle tab is tapped twice in a row on purpose: a second tap on the chosen tab must click
  // again but leave it chosen, not flip the toggle.
  const StoreItemType order[] = {STORE_ITEM_EQUIPMENT, STORE_ITEM_EQUIPMENT, STORE_ITEM_PROP};
  int clicks = buttonSounds();
  for (StoreItemType chosen : order) {
    tap(layer->getTab(chosen));
    EXPECT_EQ(buttonSounds(), ++clicks);
    EXPECT_EQ(layer->getCurrentTab(), chosen);
    for (int type = 0; type < kStoreItemTypeCount; ++type) {
      const auto each = static_cast<StoreItemType>(type);
      EXPECT_EQ(layer->getView(each)->isVisible(), each == chosen) << type;
      // Index 0 is the chosen look and 1 the other; the hidden exchange tab is held to this too.
      EXPECT_EQ(layer->getTab(each)->getSelectedIndex(), each == chosen ? 0u : 1u) << type;
    }
  }
}

TEST_F(StoreLayerTest, ATapOnATileOpensItsPanelOnceAndADragDoesNot) {
  StoreLayer* layer = openStore();
  StoreItem* clock = tile(layer, STORE_ITEM_PROP, PROP_CLOCK);
  const ov::Vec2 at = clock->convertToWorldSpace({0.0f, 0.0f});
  // The drag comes first, while no panel is open to take the touch. It starts on the tile and ends
  // 40 points to the right, and must leave the tile unpressed as well as the panel closed.
  drag(at, {at.x + 40.0f, at.y});
  EXPECT_EQ(openPanel(), nullptr);
  EXPECT_FALSE(clock->getIsPressed());

  tap(at);
  ItemInfoPanel* panel = openPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getItemType(), STORE_ITEM_PROP);
  EXPECT_EQ(panel->getItemIndex(), PROP_CLOCK);
  EXPECT_EQ(panel->getLocalZOrder(), kExitableLayerZOrder);
  EXPECT_FALSE(clock->getIsPressed());
  // The panel now takes every touch: the tiles beneath open nothing more.
  steps(kPanelGrowFrames);
  tap(at);
  // Counted by hand because getChildByTag returns a single node and would not reveal a second
  // panel.
  int panels = 0;
  for (ov::Node* child : runningScene()->getChildren())
    panels += child->getTag() == EXITABLE_LAYER_TAG;
  EXPECT_EQ(panels, 1);
}

TEST_F(StoreLayerTest, TheBackKeyClosesThePanelFirstAndThenLeavesTheStoreWithAClick) {
  StoreLayer* layer = openStore();
  tap(tile(layer, STORE_ITEM_PROP, PROP_BOMB)->convertToWorldSpace({0.0f, 0.0f}));
  steps(kPanelGrowFrames);
  // Taken after the panel has opened, so the sound of opening it cannot blur the count. Closing
  // the panel by key must add none, leaving the store exactly one.
  const int clicks = buttonSounds();
  pressBack();
  steps(kPanelQuitFrames);
  EXPECT_EQ(openPanel(), nullptr);
  EXPECT_EQ(runningScene(), store) << "only the panel closed";
  EXPECT_EQ(buttonSounds(), clicks);

  pressBack();
  pressBack();  // a second release in the same frame must not leave the screen beneath too
  steps(1);
  EXPECT_EQ(runningScene(), beneath);
  // One scene left and no request to end show that the two releases popped only once.
  EXPECT_EQ(ov::Director::getInstance()->getSceneStackSize(), 1u);
  EXPECT_FALSE(ov::Director::getInstance()->isEndRequested());
  EXPECT_EQ(buttonSounds(), clicks + 1);
}

TEST_F(StoreLayerTest, TheBackButtonLeavesTheStoreAndTellsTheListenersBeneath) {
  StoreLayer* layer = openStore();
  struct Counter : ov::Ref, WQDataChangeListener {
    void datachangeHandler() override { ++calls; }
    int calls = 0;
  };
  ov::RefPtr<Counter> counter(new Counter);
  // The new object starts with one reference and RefPtr adds its own; dropping the first leaves
  // the RefPtr as sole owner.
  counter->release();
  GameData::getInstance()->addAListener(counter.get());
  // Read after registering, so a call made during registration would not count.
  const int before = counter->calls;
  ov::Node* back = nullptr;
  for (ov::Node* child : layer->getTabMenu()->getChildren()) {
    // The back button is recognised as the menu child without a tag.
    if (child->getTag() == ov::Node::INVALID_TAG) back = child;
  }
  ASSERT_NE(back, nullptr);
  tap(back);
  // The listeners must hear of it during the tap itself, before the frame that changes the scene.
  EXPECT_EQ(counter->calls, before + 1);
  steps(1);
  EXPECT_EQ(runningScene(), beneath);
  // GameData outlives this test, so the counter is taken off before it is destroyed.
  GameData::getInstance()->removeAListener(counter.get());
}

TEST_F(StoreLayerTest, GoldAndVehicleMarksFollowTheGameDataWithoutARebuild) {
  GameData* data = GameData::getInstance();
  ovtest::setGold(1600);
  StoreLayer* layer = openStore();
  EXPECT_EQ(layer->getMoneyLabel()->getString(), "1600");
  tap(layer->getTab(STORE_ITEM_EQUIPMENT));
  StoreItem* firstCar = tile(layer, STORE_ITEM_EQUIPMENT, 0);
  StoreItem* secondCar = tile(layer, STORE_ITEM_EQUIPMENT, 1);
  EXPECT_NE(firstCar->getTileBg()->getChildByTag(ITEM_EQUIPPED_TAG), nullptr);
  EXPECT_NE(secondCar->getTileBg()->getChildByTag(ITEM_LOCK_TAG), nullptr);

  // The price is taken off by hand, 1600 - 500 = 1100. The label check below also shows that
  // buyItemByTypeAndIndex does not charge again.
  ovtest::setGold(data->money.getValue() - 500);
  data->buyItemByTypeAndIndex(STORE_ITEM_EQUIPMENT, 1);
  data->dataChanged();
  EXPECT_EQ(layer->getMoneyLabel()->getString(), "1100");
  EXPECT_EQ(secondCar->getTileBg()->getChildByTag(ITEM_LOCK_TAG), nullptr);
  EXPECT_EQ(secondCar->getTileBg()->getChildByTag(ITEM_EQUIPPED_TAG), nullptr) << "owned only";

  // Equipping must move the mark: the second car gains it and the first loses it.
  data->equiptWeaponByIndex(1);
  data->dataChanged();
  EXPECT_NE(secondCar->getTileBg()->getChildByTag(ITEM_EQUIPPED_TAG), nullptr);
  EXPECT_EQ(firstCar->getTileBg()->getChildByTag(ITEM_EQUIPPED_TAG), nullptr);
  // The same layer object is still on stage, so the marks changed in place.
  EXPECT_EQ(storeLayer(), layer);

  ovtest::setGold(3000000000u);  // past the signed range: still plain digits
  data->dataChanged();
  // Read as a signed 32-bit number this would show -1294967296.
  EXPECT_EQ(layer->getMoneyLabel()->getString(), "3000000000");
}

}  // namespace
