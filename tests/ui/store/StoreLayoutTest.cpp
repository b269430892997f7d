// How the store's pictures sit: every tile of every tab lies inside the frame's well, clear of
// its rim, and on the item panel each title ends before the text or picture beside it, in every
// language.
#include <gtest/gtest.h>

#include <string>

#include "StoreFixture.h"
#include "data/PropType.h"
#include "data/StoreCatalogue.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LabelBMFont.h"
#include "support/PictureCover.h"
#include "support/TextLanguage.h"

namespace {

// The frame's rim, in window points: the tiles stand inside it.
constexpr float kFrameRim = 12.0f;

// Indexed by StoreItemType, so the order must stay props, vehicles, gold packs.
constexpr int kItemCounts[] = {kPropCount, kVehicleCount, kGoldPackCount};

class StoreLayoutTest : public storetest::StoreFixture {};

TEST_F(StoreLayoutTest, EveryTileOfEveryTabLiesInsideTheFramesWell) {
  // Without this answer the exchange tab is hidden; with it, all three tabs are ones a player can
  // reach.
  platformSellsGoldPacks(true);
  StoreLayer* layer = openStore();
  ASSERT_NE(layer, nullptr);
  const std::vector<ov::Sprite*> frames = ovtest::spritesShowing(layer, "store_frame_bg.png");
  ASSERT_EQ(frames.size(), 1u);
  // Measured once, before the tabs are switched; all grids are held to this one box.
  const ov::Rect frame = ovtest::drawnWindowBox(*frames.front());
  for (int type = 0; type < kStoreItemTypeCount; ++type) {
    layer->viewShowHandler(static_cast<StoreItemType>(type));
    // Looked up again after each switch, so the list belongs to the tab now showing. An empty list
    // would skip every check below, hence the expectation that follows.
    const std::vector<ov::Sprite*> tiles = ovtest::spritesShowing(layer, "btn_store_item_nor.png");
    EXPECT_FALSE(tiles.empty()) << "tab " << type;
    for (ov::Sprite* tile : tiles) {
      const ov::Rect box = ovtest::drawnWindowBox(*tile);
      // The rim narrows the frame on all four sides: for a frame from 100 to 900, a tile must lie
      // between 112 and 888.
      EXPECT_GE(box.minX(), frame.minX() + kFrameRim) << "tab " << type;
      EXPECT_LE(box.maxX(), frame.maxX() - kFrameRim) << "tab " << type;
      EXPECT_GE(box.minY(), frame.minY() + kFrameRim) << "tab " << type << " spills below";
      EXPECT_LE(box.maxY(), frame.maxY() - kFrameRim) << "tab " << type;
    }
  }
}

// Runs the title test once per shipped language, because both the title pictures and the texts
// beside them change with it. The language is set before the panel is filled and reset afterwards
// for the next test.
class ItemPanelTitlesTest : public storetest::StoreFixture,
                            public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    ovtest::useTextLanguage(GetParam());
  }
  void TearDown() override {
    ovtest::useDeviceLanguage();
    StoreFixture::TearDown();
  }
};

TEST_P(ItemPanelTitlesTest, EachTitleEndsBeforeWhatIsWrittenBesideIt) {
  openStore();
  WQTextManager* texts = WQTextManager::getInstance();
  ItemInfoPanel* panel = ItemInfoPanel::getInstance();
  ASSERT_NE(panel, nullptr);
  for (int type = 0; type < kStoreItemTypeCount; ++type) {
    for (int index = 0; index < kItemCounts[type]; ++index) {
      panel->setItemInfo(static_cast<StoreItemType>(type), index);
      ov::Sprite* board = panel->getBoard();
      // Collects the boxes of everything a title could run into, rebuilt for each item. All boxes
      // are in window points, so labels and sprites at different depths can be compared directly.
      std::vector<ov::Rect> written;
      for (ov::Node* child : board->getChildren()) {
        // Names and descriptions use bitmap fonts and digits use an atlas, so both label kinds are
        // needed.
        if (dynamic_cast<ov::LabelBMFont*>(child) || dynamic_cast<ov::LabelAtlas*>(child)) {
          written.push_back(ovtest::windowBox(*child));
        }
      }
      // The dollar sign is a picture chosen by language, so its name is looked up and not written
      // out like the coin's.
      const std::string dollar = texts->getLocalImg("sign_dollar.png");
      for (const std::string& sign : {std::string("icon_money.png"), dollar}) {
        // A sign this item does not show yields an empty list and adds nothing.
        for (ov::Sprite* picture : ovtest::spritesShowing(board, sign)) {
          written.push_back(ovtest::drawnWindowBox(*picture));
        }
      }
      // Guards against a check that passes because too little was found to compare.
      ASSERT_GE(written.size(), 3u);
      for (const char* title : {"str_name.png", "str_price.png", "str_info.png"}) {
        const std::vector<ov::Sprite*> pictures =
            ovtest::spritesShowing(board, texts->getLocalImg(title));
        // Exactly one picture per title is required, as front() below needs one and a second would
        // go unchecked.
        ASSERT_EQ(pictures.size(), 1u) << title;
        const ov::Rect titleBox = ovtest::drawnWindowBox(*pictures.front());
        // Each title is tested against all collected boxes, not just those in its own row: with
        // three boxes that makes nine checks per item.
        for (const ov::Rect& text : written) {
          EXPECT_FALSE(titleBox.intersectsRect(text))
              << title << " runs into what is written beside it, item " << type << "/" << index;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemPanelTitlesTest,
                         ::testing::ValuesIn(ovtest::shippedLanguageCodes()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Names each run after its language code, so a single language can be
                           // picked with a test filter.
                           return std::string(info.param);
                         });

}  // namespace
