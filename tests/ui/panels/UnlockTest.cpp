// The map unlock panel names the map just opened and goes, resuming the level, at the end of the
// first tap.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/LabelBMFont.h"
#include "support/CaseNames.h"
#include "support/GameDataBuilders.h"
#include "support/TextLanguage.h"
#include "ui/panels/LevelPanelFixture.h"
#include "ui/panels/Unlock.h"

namespace {

// Opens the unlock panel over a paused level and searches its node tree for the words and pictures
// it shows. Map progress and language are set before openPanel, because the panel is created
// there. The touch test sends the two halves of a tap separately to tell which one closes the
// panel, and the title tests look up the board and then the language's picture on it.
class UnlockTest : public paneltest::LevelPanelFixture {
 protected:
  Unlock* openPanel() {
    level()->gamePause();  // as the top bar does before it opens the panel
    Unlock* panel = Unlock::create();
    scene_->addChild(panel, Unlock::kZOrder);
    return panel;
  }

  // Searches depth first, the node itself before its children, and asks for the whole string to
  // match, not a part of it.
  static bool showsText(const ov::Node* node, const std::string& text) {
    if (const auto* label = dynamic_cast<const ov::LabelBMFont*>(node)) {
      if (label->getString() == text) return true;
    }
    for (const ov::Node* child : node->getChildren()) {
      if (showsText(child, text)) return true;
    }
    return false;
  }
};

TEST_F(UnlockTest, UnlockingTheLastMapShowsItsName) {
  ovtest::setMapProgress({5, 0, 0, 0});
  Unlock* panel = openPanel();
  WQTextManager* texts = WQTextManager::getInstance();
  EXPECT_TRUE(showsText(panel, texts->getStringByName("map3")));
  EXPECT_TRUE(showsText(panel, texts->getStringByName("unlockMap")));
  // Map 2 is open as well, but the panel must name the last one opened.
  EXPECT_FALSE(showsText(panel, texts->getStringByName("map2")));
}

TEST_F(UnlockTest, GoesAtTheEndOfTheFirstTapAndTheLevelRunsAgain) {
  ovtest::setMapProgress({5, 0, -1, -1});
  // The tap takes the panel off the scene, and its parent is still read after that.
  ov::RefPtr<Unlock> panel(openPanel());
  EXPECT_TRUE(showsText(panel.get(), WQTextManager::getInstance()->getStringByName("map1")));
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  dispatcher->touchBegan(1, {100.0f, 100.0f});
  steps(1);
  EXPECT_EQ(panel->getParent(), scene_);
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
  dispatcher->touchEnded(1, {100.0f, 100.0f});
  // No frame runs after the touch ends: the panel goes and the level resumes within the event
  // itself.
  EXPECT_EQ(panel->getParent(), nullptr);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);
  EXPECT_EQ(touchesBeneath_, 0);
}

struct TitleCase {
  const char* language;
  const char* frame;
  float heightOnBoard;  // of the board's height
};

// Found by gtest through the argument's namespace; failures then show the language instead of the
// raw bytes of the struct.
void PrintTo(const TitleCase& c, std::ostream* out) {
  *out << c.language;
}

class UnlockTitleTest : public UnlockTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(UnlockTitleTest, TheTitleStandsWhereItsLanguageVersionFits) {
  const TitleCase& c = GetParam();
  // Replaces the English chosen in SetUp, and must come before the panel is created.
  ovtest::useTextLanguage(c.language);
  ov::SpriteFrame* title = ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame);
  ASSERT_NE(title, nullptr);
  Unlock* panel = openPanel();
  const ov::Sprite* board = nullptr;
  for (const ov::Node* child : panel->getChildren()) {
    // The board is recognised by its z order of 1 among the panel's children.
    if (child->getLocalZOrder() == 1) board = dynamic_cast<const ov::Sprite*>(child);
  }
  ASSERT_NE(board, nullptr);
  const ov::Sprite* shown = nullptr;
  for (const ov::Node* child : board->getChildren()) {
    const auto* sprite = dynamic_cast<const ov::Sprite*>(child);
    // Compares frame pointers, so the panel has to show the very frame the cache returned above.
    if (sprite && sprite->getSpriteFrame() == title) shown = sprite;
  }
  ASSERT_NE(shown, nullptr) << c.frame;
  EXPECT_FLOAT_EQ(shown->getPositionY(), c.heightOnBoard * board->getContentSize().height);
}

// Russian shares the English picture and its height; the Chinese one stands higher on the board.
INSTANTIATE_TEST_SUITE_P(
    Languages, UnlockTitleTest,
    ::testing::Values(TitleCase{"zh", "unlock_str_congratulation.png", 0.925f},
                      TitleCase{"en", "unlock_str_congratulation_en.png", 0.825f},
                      TitleCase{"ru", "unlock_str_congratulation_en.png", 0.825f}),
    ovtest::CaseName());

}  // namespace
