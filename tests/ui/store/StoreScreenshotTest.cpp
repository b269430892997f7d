// The store drawn for real, tab by tab and panel by panel: every picture, font and digit map it
// draws must be found (a missing one is logged by name), and each screen is written as a PNG
// into the build folder ("store_shots/") for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StoreFixture.h"
#include "data/GameData.h"
#include "engine/LogCapture.h"
#include "engine/ui/BitmapFontCache.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/GameDataBuilders.h"
#include "support/OffscreenDevice.h"
#include "support/TextLanguage.h"
#include "ui/store/ScorllView.h"
#include "ui/store/StoreItem.h"

namespace {

class StoreScreenshotTest : public storetest::StoreFixture {
 protected:
  // Fonts keep their page pictures; pages made for no device (or a closed one) draw nothing, so
  // the font cache starts and ends empty with the window.
  void SetUp() override {
    StoreFixture::SetUp();
    ov::BitmapFontCache::destroyInstance();
    ASSERT_NO_FATAL_FAILURE(device_.open());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    StoreFixture::TearDown();
    device_.close();
  }

  // Draws the running scene into store_shots/<name>.png.
  void shoot(const std::string& name) {
    EXPECT_TRUE(device_.screenshot(folder_ + name + ".png", [] { steps(1); })) << name;
  }
  void showItem(StoreLayer* layer, StoreItemType type, int index) {
    layer->viewShowHandler(type);
    auto* item = static_cast<StoreItem*>(layer->getView(type)->getItems()[index].get());
    tap(item->convertToWorldSpace({0.0f, 0.0f}));
    steps(kPanelGrowFrames);
  }
  void closePanel() {
    pressBack();
    steps(kPanelQuitFrames);
  }

  const std::string folder_ = std::string(OREVAULT_TEST_BINARY_DIR) + "/store_shots/";

 private:
  ovtest::OffscreenDevice device_;
};

TEST_F(StoreScreenshotTest, EveryTabPanelAndTheCelebrationDrawWithNothingMissing) {
  ovtest::LogCapture log;
  platformSellsGoldPacks(true);
  ovtest::setGold(600);
  StoreLayer* layer = openStore();
  steps(20);
  shoot("tab_props");
  layer->viewShowHandler(STORE_ITEM_EQUIPMENT);
  shoot("tab_vehicles");
  layer->viewShowHandler(STORE_ITEM_EXCHANGE);
  shoot("tab_gold_packs");

  showItem(layer, STORE_ITEM_PROP, PROP_POWER);
  tap(openPanel()->getActionButton());
  steps(3);
  shoot("panel_prop_bought");
  closePanel();
  showItem(layer, STORE_ITEM_EQUIPMENT, 2);
  tap(openPanel()->getActionButton());
  steps(3);
  shoot("panel_vehicle_no_gold");
  closePanel();
  showItem(layer, STORE_ITEM_EXCHANGE, 5);
  shoot("panel_gold_pack");
  closePanel();
  showItem(layer, STORE_ITEM_EQUIPMENT, 0);
  shoot("panel_vehicle_equipped");
  closePanel();
  showItem(layer, STORE_ITEM_EQUIPMENT, 1);
  shoot("panel_vehicle_for_sale");
  tap(openPanel()->getActionButton());
  steps(60);
  shoot("vehicle_celebration");
  tap({50.0f, 50.0f});
  steps(2);
  shoot("tab_vehicles_after_purchase");

  for (const std::string& line : log.lines()) ADD_FAILURE() << line;
}

TEST_F(StoreScreenshotTest, WithoutAPlatformStoreTheTwoTabsDrawCentred) {
  ovtest::LogCapture log;
  openStore();
  steps(20);
  shoot("tab_props_no_exchange");
  for (const std::string& line : log.lines()) ADD_FAILURE() << line;
}

TEST_F(StoreScreenshotTest, TheStoreAndItsPanelInChinese) {
  ovtest::useTextLanguage("zh");
  StoreLayer* layer = openStore();
  steps(20);
  layer->viewShowHandler(STORE_ITEM_EQUIPMENT);
  shoot("tab_vehicles_zh");
  showItem(layer, STORE_ITEM_EQUIPMENT, 3);
  shoot("panel_vehicle_zh");
  ovtest::useDeviceLanguage();
}

}  // namespace
