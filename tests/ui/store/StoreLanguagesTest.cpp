// Every word of the store in each of the six languages: every text is there, every character has
// a glyph in its font, and each caption and description fits the picture it is drawn on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Utf8.h"
#include "lib/text/WQTextManager.h"
#include "support/TextLanguage.h"

namespace {

// Walks the store's node tree once per shipped language and checks each bitmap-font label it
// finds. SetUp switches the text language before a test opens the store, since the captions are
// made from it. The tests gather labels with collectLabels and hand each one to
// expectWholeAndInside, with the width of the button, picture or board it is drawn on. TearDown
// puts the language back, so a later test does not inherit it.
class StoreLanguagesTest : public storetest::StoreFixture,
                           public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    ovtest::useTextLanguage(GetParam());
    // A language that did not take would let every check below pass on the wrong words. For "zh"
    // the file must be "wqgameinfo_zh.plist"; a fatal failure here makes gtest skip the test body.
    ASSERT_EQ(WQTextManager::textFileName(DeviceLanguage::current()),
              std::string("wqgameinfo_") + GetParam() + ".plist");
  }
  void TearDown() override {
    StoreFixture::TearDown();
    ovtest::useDeviceLanguage();
  }

  // Every bitmap-font label in the subtree.
  static void collectLabels(ov::Node* node, std::vector<ov::LabelBMFont*>& labels) {
    // The walk ignores visibility, so labels on hidden grids are collected too and callers filter
    // where it matters. Results are appended: pass an empty vector.
    if (auto* label = dynamic_cast<ov::LabelBMFont*>(node)) labels.push_back(label);
    for (ov::Node* child : node->getChildren()) collectLabels(child, labels);
  }

  // The label shows all of its text and lies inside `within` (a width from `left`, in the
  // parent's points).
  static void expectWholeAndInside(const ov::LabelBMFont* label, float left, float within,
                                   const std::string& what) {
    const std::string& text = label->getString();
    EXPECT_FALSE(text.empty()) << what;
    std::size_t characters = 0;
    // Counts characters, not bytes, and leaves out line breaks because they place no glyph:
    // "AB\nC" counts 3. A character the font lacks leaves the placed glyphs one short.
    for (char32_t c : ov::decodeUtf8(text)) characters += c != U'\n' && c != U'\r';
    EXPECT_EQ(label->getPlacedGlyphs().size(), characters)
        << what << ": missing glyphs in \"" << text << "\"";
    const ov::Rect box = label->getBoundingBox();
    // Half a point of slack on either side absorbs rounding: on a picture 100 wide, a box from
    // -0.5 to 100.5 still passes. Only the width is checked.
    EXPECT_GE(box.minX(), left - 0.5f) << what << " \"" << text << "\"";
    EXPECT_LE(box.maxX(), left + within + 0.5f) << what << " \"" << text << "\"";
  }
};

TEST_P(StoreLanguagesTest, TabsAndTileNamesAreWholeAndFitTheirPictures) {
  platformSellsGoldPacks(true);
  StoreLayer* layer = openStore();
  std::vector<ov::LabelBMFont*> labels;
  collectLabels(layer, labels);
  ASSERT_EQ(labels.size(), 3u + 5u + 6u) << "three tab captions, a name per prop and vehicle";
  for (const ov::LabelBMFont* label : labels) {
    const ov::Node* picture = label->getParent();
    expectWholeAndInside(label, 0.0f, picture->getContentSize().width, "caption");
  }
}

TEST_P(StoreLanguagesTest, EveryItemsPanelTextIsWholeAndStaysOnTheBoard) {
  openStore();
  ItemInfoPanel* panel = ItemInfoPanel::getInstance();
  ASSERT_NE(panel, nullptr);
  const float boardWidth = panel->getBoard()->getContentSize().width;
  const int counts[] = {5, 6, 6};
  for (int type = 0; type < kStoreItemTypeCount; ++type) {
    for (int index = 0; index < counts[type]; ++index) {
      // One panel is refilled for all 17 items, so the labels are collected again after each call
      // and no pointer from the item before is used.
      panel->setItemInfo(static_cast<StoreItemType>(type), index);
      const std::string item = std::to_string(type) + "/" + std::to_string(index);
      std::vector<ov::LabelBMFont*> labels;
      collectLabels(panel->getBoard(), labels);
      for (const ov::LabelBMFont* label : labels) {
        if (!label->getParent()->isVisible()) continue;  // the equipped vehicle's action
        // A label's box is in its parent's points, so a button caption is measured against the
        // button and not the board.
        if (dynamic_cast<const ov::MenuItemSprite*>(label->getParent()))
          expectWholeAndInside(label, 0.0f, label->getParent()->getContentSize().width,
                               "button of " + item);
        else
          expectWholeAndInside(label, 0.0f, boardWidth, "board text of " + item);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SixLanguages, StoreLanguagesTest,
                         ::testing::ValuesIn(ovtest::shippedLanguageCodes()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // The language code becomes the end of the test's name, so a failure
                           // shows which language broke. gtest accepts only letters, digits and
                           // underscores there.
                           return std::string(info.param);
                         });

}  // namespace
