// The map unlock panel names the map just opened and goes, resuming the level, at the end of the
// first tap.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/LabelBMFont.h"
#include "ui/panels/LevelPanelFixture.h"
#include "ui/panels/Unlock.h"

namespace {

class UnlockTest : public paneltest::LevelPanelFixture {
 protected:
  Unlock* openPanel() {
    level()->gamePause();  // as the top bar does before it opens the panel
    Unlock* panel = Unlock::create();
    scene_->addChild(panel, Unlock::kZOrder);
    return panel;
  }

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
  data()->mapProgress = {5, 0, 0, 0};
  Unlock* panel = openPanel();
  WQTextManager* texts = WQTextManager::getInstance();
  EXPECT_TRUE(showsText(panel, texts->getStringByName("map3")));
  EXPECT_TRUE(showsText(panel, texts->getStringByName("unlockMap")));
  EXPECT_FALSE(showsText(panel, texts->getStringByName("map2")));
}

TEST_F(UnlockTest, GoesAtTheEndOfTheFirstTapAndTheLevelRunsAgain) {
  data()->mapProgress = {5, 0, -1, -1};
  ov::RefPtr<Unlock> panel(openPanel());
  EXPECT_TRUE(showsText(panel.get(), WQTextManager::getInstance()->getStringByName("map1")));
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  dispatcher->touchBegan(1, {100.0f, 100.0f});
  steps(1);
  EXPECT_EQ(panel->getParent(), scene_);
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
  dispatcher->touchEnded(1, {100.0f, 100.0f});
  EXPECT_EQ(panel->getParent(), nullptr);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);
  EXPECT_EQ(touchesBeneath_, 0);
}

}  // namespace
