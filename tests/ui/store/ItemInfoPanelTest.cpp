// The item panel: gold is checked before anything is bought, every purchase and equipping is in
// the saved game at once, a vehicle purchase closes the panel into the celebration, and a gold
// pack only goes to the platform's payment.
#include <gtest/gtest.h>

#include <string>

#include "StoreFixture.h"
#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItemSprite.h"
#include "lib/hint/Hint.h"
#include "lib/text/WQTextManager.h"
#include "support/GameDataBuilders.h"
#include "support/PictureCover.h"
#include "ui/store/BuySuccess.h"
#include "ui/store/ScorllView.h"
#include "ui/store/StoreItem.h"

namespace {

// Goes through the store as a player would: showItem brings up the tab, taps a tile and lets the
// panel grow, then a test taps the action or close button. Results are read from the game data,
// the hint's text, the log of sounds and the layers on the scene. A closing panel is gone only
// after kPanelQuitFrames. To prove that something was saved, a test restarts the game data and
// reads on through the pointer it gets back. Gold and ownership are set up before the panel is
// opened.
class ItemInfoPanelTest : public storetest::StoreFixture {
 protected:
  // Opens the store on the tab of `type` and the panel of item `index`, fully grown.
  ItemInfoPanel* showItem(StoreItemType type, int index) {
    // Only the first call in a test opens the store; later ones reuse it, so a test can show one
    // item after another.
    StoreLayer* layer = store ? storeLayer() : openStore();
    layer->viewShowHandler(type);
    auto* item = static_cast<StoreItem*>(layer->getView(type)->getItems()[index].get());
    // A tile's origin is its middle, so this hits it wherever its column stands on screen.
    tap(item->convertToWorldSpace({0.0f, 0.0f}));
    steps(kPanelGrowFrames);
    return openPanel();
  }
  static std::string text(const char* key) {
    return WQTextManager::getInstance()->getStringByName(key);
  }
  // Counts the log entries that contain the file name. The log covers the whole test, so a check
  // for one new sound has to compare with an earlier count.
  static int sounds(const char* file) {
    int count = 0;
    for (const std::string& call : audioCalls()) count += call.find(file) != std::string::npos;
    return count;
  }
  // Looks at the direct children of the running scene and returns null when no celebration is up.
  static BuySuccess* celebration() {
    for (ov::Node* child : runningScene()->getChildren()) {
      if (auto* layer = dynamic_cast<BuySuccess*>(child)) return layer;
    }
    return nullptr;
  }
};

TEST_F(ItemInfoPanelTest, TwoHundredGoldBuysSixPowerPropsAndTheSeventhShowsNoGold) {
  GameData* data = GameData::getInstance();
  // The numbers below rest on this start: six purchases at 30 take 180 of the 200 gold, and the 20
  // left do not pay for a seventh.
  ASSERT_EQ(data->money.getValue(), 200u);
  ItemInfoPanel* panel = showItem(STORE_ITEM_PROP, PROP_POWER);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->getCountLabel()->isVisible());
  EXPECT_EQ(panel->getCountLabel()->getString(), "4");
  EXPECT_EQ(panel->getActionLabel()->getString(), text("iteminfopanel_buy"));
  for (int bought = 1; bought <= 6; ++bought) {
    tap(panel->getActionButton());
    EXPECT_EQ(data->propCount[PROP_POWER].getValue(), 4u + bought);
    EXPECT_EQ(panel->getCountLabel()->getString(), std::to_string(4 + bought));
    EXPECT_EQ(Hint::getInstance()->getText(), text("purchase_success"));
  }
  EXPECT_EQ(data->money.getValue(), 20u);
  EXPECT_EQ(openPanel(), panel) << "the panel stays open between prop purchases";
  EXPECT_EQ(sounds("store_buy_prop.wav"), 6);

  tap(panel->getActionButton());
  // The refusal replaces the success notice; sound count, gold and stock stay as the sixth
  // purchase left them.
  EXPECT_EQ(Hint::getInstance()->getText(), text("no_gold"));
  EXPECT_EQ(sounds("store_buy_prop.wav"), 6);
  EXPECT_EQ(data->money.getValue(), 20u);
  EXPECT_EQ(data->propCount[PROP_POWER].getValue(), 10u);
  EXPECT_EQ(panel->getCountLabel()->getString(), "10");

  GameData* reloaded = restartGameData();
  EXPECT_EQ(reloaded->money.getValue(), 20u) << "every purchase is saved at once";
  EXPECT_EQ(reloaded->propCount[PROP_POWER].getValue(), 10u);
}

TEST_F(ItemInfoPanelTest, ThePurchaseNoticeStandsClearOfThePanelsTextsAndComesWithEachPurchase) {
  ItemInfoPanel* panel = showItem(STORE_ITEM_PROP, PROP_POWER);
  tap(panel->getActionButton());
  // Lets the notice finish its pop, since its box only means something at full size.
  steps(10);
  Hint* notice = Hint::getInstance();
  ASSERT_EQ(notice->getText(), text("purchase_success"));
  EXPECT_FLOAT_EQ(notice->getScale(), 1.0f);
  const std::vector<ov::Sprite*> bubble = ovtest::spritesShowing(notice, "hint_bg.png");
  ASSERT_EQ(bubble.size(), 1u);
  const ov::Rect noticeBox = ovtest::drawnWindowBox(*bubble.front());
  std::vector<ov::Rect> texts = {ovtest::windowBox(*panel->getNameLabel()),
                                 ovtest::windowBox(*panel->getPriceLabel()),
                                 ovtest::windowBox(*panel->getInfoLabel())};
  // The headings are pictures that differ by language, so each is found by its localised file
  // name.
  for (const char* title : {"str_name.png", "str_price.png", "str_info.png"}) {
    const std::string picture = WQTextManager::getInstance()->getLocalImg(title);
    for (const ov::Sprite* sprite : ovtest::spritesShowing(panel, picture)) {
      texts.push_back(ovtest::drawnWindowBox(*sprite));
    }
  }
  // Three labels and three headings. A heading that was not found would add no box, and the
  // overlap check would pass without it.
  ASSERT_EQ(texts.size(), 6u);
  for (const ov::Rect& line : texts) {
    EXPECT_FALSE(noticeBox.intersectsRect(line)) << "the notice covers a text at " << line.midY();
  }
  // The next purchase shows it anew, with its own pop.
  tap(panel->getActionButton());
  // Read without a frame in between: the scale is back below 1, so the pop has started again
  // although the text is the same.
  EXPECT_LT(notice->getScale(), 1.0f);
}

TEST_F(ItemInfoPanelTest, AVehicleForFiveHundredWithSixHundredGoldLeavesAHundredAndCelebrates) {
  GameData* data = GameData::getInstance();
  ovtest::setGold(600);
  ItemInfoPanel* panel = showItem(STORE_ITEM_EQUIPMENT, 1);
  EXPECT_FALSE(panel->getCountLabel()->isVisible());
  EXPECT_EQ(panel->getPriceLabel()->getString(), "500");
  tap(panel->getActionButton());
  EXPECT_EQ(data->money.getValue(), 100u);
  EXPECT_EQ(data->getEquiptStateByIndex(1), kEquipStateOwned);
  // Buying does not equip: vehicle 0 stays in use until the player changes it.
  EXPECT_EQ(data->getEquiptStateByIndex(0), kEquipStateEquipped);
  ASSERT_NE(celebration(), nullptr);
  steps(kPanelQuitFrames);
  EXPECT_EQ(openPanel(), nullptr);
  // Many more frames without a touch, to show that the celebration does not end by itself.
  steps(120);
  ASSERT_NE(celebration(), nullptr) << "the celebration waits for the player";
  tap({100.0f, 100.0f});
  EXPECT_EQ(celebration(), nullptr);
  EXPECT_EQ(runningScene(), store) << "the tap ends the celebration, not the store";

  GameData* reloaded = restartGameData();
  EXPECT_EQ(reloaded->money.getValue(), 100u);
  EXPECT_EQ(reloaded->getEquiptStateByIndex(1), kEquipStateOwned);
}

TEST_F(ItemInfoPanelTest, AVehicleTheGoldDoesNotCoverStaysLockedAndThePanelOpen) {
  GameData* data = GameData::getInstance();
  // Vehicle 2 costs more than this, so the tap has to end in a refusal that changes nothing.
  ovtest::setGold(999);
  ItemInfoPanel* panel = showItem(STORE_ITEM_EQUIPMENT, 2);
  tap(panel->getActionButton());
  EXPECT_EQ(Hint::getInstance()->getText(), text("no_gold"));
  EXPECT_EQ(data->money.getValue(), 999u);
  EXPECT_EQ(data->getEquiptStateByIndex(2), kEquipStateNotOwned);
  EXPECT_EQ(openPanel(), panel);
  EXPECT_EQ(celebration(), nullptr);
}

TEST_F(ItemInfoPanelTest, AnOwnedVehicleIsEquippedSavedAndThePanelCloses) {
  GameData* data = GameData::getInstance();
  // Bought directly in the game data, so the panel opens on an item already owned and offers to
  // equip it.
  data->buyItemByTypeAndIndex(STORE_ITEM_EQUIPMENT, 3);
  ItemInfoPanel* panel = showItem(STORE_ITEM_EQUIPMENT, 3);
  EXPECT_EQ(panel->getActionLabel()->getString(), text("iteminfopanel_equip"));
  tap(panel->getActionButton());
  EXPECT_EQ(data->getEquiptStateByIndex(3), kEquipStateEquipped);
  steps(kPanelQuitFrames);
  EXPECT_EQ(openPanel(), nullptr);
  EXPECT_EQ(restartGameData()->equippedCar.getValue(), 3u);
}

TEST_F(ItemInfoPanelTest, TheEquippedVehicleOffersOnlyACentredCloseButton) {
  ItemInfoPanel* panel = showItem(STORE_ITEM_EQUIPMENT, 0);
  EXPECT_FALSE(panel->getActionButton()->isVisible());
  const float boardWidth = panel->getBoard()->getContentSize().width;
  // With the action button hidden, the close button moves to the middle of the board.
  EXPECT_FLOAT_EQ(panel->getCloseButton()->getPositionX(), 0.5f * boardWidth);
  tap(panel->getCloseButton());
  steps(kPanelQuitFrames);
  EXPECT_EQ(openPanel(), nullptr);

  // The next item gets both buttons back in their places.
  panel = showItem(STORE_ITEM_EQUIPMENT, 4);
  EXPECT_TRUE(panel->getActionButton()->isVisible());
  // The width was read from the first panel and serves here as the measure for the second: close
  // to the right of the middle, action to the left.
  EXPECT_GT(panel->getCloseButton()->getPositionX(), 0.5f * boardWidth);
  EXPECT_LT(panel->getActionButton()->getPositionX(), 0.5f * boardWidth);
}

TEST_F(ItemInfoPanelTest, AGoldPackGoesToThePlatformOnceAndChangesNoGameData) {
  platformSellsGoldPacks(true);
  GameData* data = GameData::getInstance();
  ItemInfoPanel* panel = showItem(STORE_ITEM_EXCHANGE, 4);
  EXPECT_EQ(panel->getActionLabel()->getString(), text("iteminfopanel_exchange"));
  EXPECT_EQ(panel->getPriceLabel()->getString(), text("dollar5"));
  tap(panel->getActionButton());
  tap(panel->getActionButton());  // a second tap while the panel shrinks asks for no second payment
  // One entry for two taps, holding the index of the pack.
  EXPECT_EQ(purchasesAsked, std::vector<int>{4});
  // The panel only asks for the payment; it adds no gold itself.
  EXPECT_EQ(data->money.getValue(), 200u);
  steps(kPanelQuitFrames);
  EXPECT_EQ(openPanel(), nullptr);
}

TEST_F(ItemInfoPanelTest, ClosingIsAClickAndReopeningShowsTheStockAsItIsNow) {
  ItemInfoPanel* panel = showItem(STORE_ITEM_PROP, PROP_LUCK);
  tap(panel->getActionButton());
  // Counted after the purchase, so that only the click of the close button can add to it.
  const int clicks = sounds("button.wav");
  tap(panel->getCloseButton());
  EXPECT_EQ(sounds("button.wav"), clicks + 1);
  steps(kPanelQuitFrames);
  ASSERT_EQ(openPanel(), nullptr);
  for (int used = 0; used < 2; ++used) {  // used up in a level meanwhile
    ASSERT_TRUE(GameData::getInstance()->useProp(PROP_LUCK));
  }
  panel = showItem(STORE_ITEM_PROP, PROP_LUCK);
  // The stock of 4 grew to 5 with the purchase and fell to 3 with the two uses; a panel that kept
  // its earlier text would show 5.
  EXPECT_EQ(panel->getCountLabel()->getString(), "3");
  EXPECT_EQ(panel->getNameLabel()->getString(), text("prop3_name"));
}

}  // namespace
