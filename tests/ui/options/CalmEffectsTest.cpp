// Calm effects at the level's end: the glow behind the board stands still and its stars do not
// twinkle, while without them the glow turns as it always has.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "lib/flash/Flash.h"
#include "lib/options/CurrentOptions.h"
#include "ui/panels/GameoverLayer.h"
#include "ui/panels/LevelPanelFixture.h"

namespace {

class CalmEffectsTest : public paneltest::LevelPanelFixture {
 protected:
  // The level-end panel of a won first level.
  static GameoverLayer* endLevel() {
    data()->chooseMap(0);
    data()->chooseLevel(0);
    data()->resetLevelData();
    data()->roundMoney = 900;
    GameoverLayer* panel = GameoverLayer::create();
    panel->showPanel();
    return panel;
  }

  // How many stars under the node move.
  static int movingStars(const ov::Node* node) {
    int moving = 0;
    if (const auto* flash = dynamic_cast<const Flash*>(node)) {
      moving += flash->getStar()->getNumberOfRunningActions() > 0;
    }
    for (const ov::Node* child : node->getChildren()) moving += movingStars(child);
    return moving;
  }
};

TEST_F(CalmEffectsTest, TheGlowTurnsAndTheStarsTwinkleOnlyWithoutCalmEffects) {
  for (const bool calm : {false, true}) {
    PlayerOptions options;
    options.calmEffects = calm;
    CurrentOptions::install(options);
    GameoverLayer* panel = endLevel();
    const ov::Sprite* glow = panel->getRays();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getNumberOfRunningActions() > 0, !calm) << "calm " << calm;
    EXPECT_EQ(movingStars(panel) > 0, !calm) << "calm " << calm;
    panel->removeFromParentAndCleanup(true);
  }
}

}  // namespace
