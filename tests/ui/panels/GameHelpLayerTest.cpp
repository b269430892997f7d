// The teaching: one step per tap over the paused level, a sample for the item and animal steps,
// and the level running again after the sixteenth tap.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuNavigator.h"
#include "game/input/LevelKeys.h"
#include "game/items/Animal.h"
#include "support/TextLanguage.h"
#include "ui/panels/GameHelpLayer.h"
#include "ui/panels/LevelPanelFixture.h"

namespace {

class GameHelpLayerTest : public paneltest::LevelPanelFixture {
 protected:
  // The static call hands back no panel here, so it is found by its type among the scene's
  // children; null means none was added.
  GameHelpLayer* showTeaching() {
    GameHelpLayer::showHelpLayer();
    for (ov::Node* child : scene_->getChildren()) {
      if (auto* panel = dynamic_cast<GameHelpLayer*>(child)) return panel;
    }
    return nullptr;
  }

  // Taps until the panel shows `step`.
  static void tapTo(GameHelpLayer* panel, int step) {
    while (panel->getTeachStep() < step) tap({300.0f, 300.0f});
  }

  // Looks only at the panel's direct children, and returns all that carry the tag so that a sample
  // left behind shows up as a second one.
  static std::vector<ov::Node*> samples(const GameHelpLayer* panel) {
    std::vector<ov::Node*> found;
    for (ov::Node* child : panel->getChildren()) {
      if (child->getTag() == tag_goods) found.push_back(child);
    }
    return found;
  }
};

TEST_F(GameHelpLayerTest, PausesTheLevelAndClearsTheTeachingFlag) {
  // The flag must be set beforehand, or finding it cleared later would prove nothing.
  ASSERT_TRUE(data()->needTeaching);
  GameHelpLayer* panel = showTeaching();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getLocalZOrder(), GameHelpLayer::kZOrder);
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
  EXPECT_FALSE(data()->needTeaching);
  EXPECT_EQ(panel->getTeachLabel()->getString(),
            WQTextManager::getInstance()->getStringByName("game_help_item_0"));
  // The fingertip (the hand's top-left corner) on the left props.
  EXPECT_EQ(panel->getTeachHand()->getAnchorPoint(), ov::Vec2(0.0f, 1.0f));
  EXPECT_NEAR(panel->getTeachHand()->getPositionX(), 44.4f, 0.1f);
  EXPECT_NEAR(panel->getTeachHand()->getPositionY(), 391.7f, 0.1f);
}

TEST_F(GameHelpLayerTest, SixteenTapsEndTheTeachingAndTheLevelRunsAgain) {
  GameHelpLayer* panel = showTeaching();
  // The last tap takes the panel off the scene, which may hold the last other reference; this one
  // keeps it alive for the parent check after that.
  ov::RefPtr<GameHelpLayer> held(panel);
  // The teaching starts at step 0, so fifteen taps reach step 15 with the level still paused, and
  // the sixteenth ends it.
  tapTo(panel, 15);
  EXPECT_EQ(panel->getParent(), scene_);
  EXPECT_EQ(panel->getTeachLabel()->getString(),
            WQTextManager::getInstance()->getStringByName("game_help_item_15"));
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
  tap({300.0f, 300.0f});
  EXPECT_EQ(panel->getParent(), nullptr);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);
  // The panel keeps all sixteen taps to itself; the layer beneath hears none, not even the one
  // that closes it.
  EXPECT_EQ(touchesBeneath_, 0);
}

TEST_F(GameHelpLayerTest, EveryStepSaysHowToGoOnInEveryLanguage) {
  const ov::Rect window(ov::Vec2(), ov::Director::getInstance()->getWinSize());
  for (const char* language : ovtest::shippedLanguageCodes()) {
    ovtest::useTextLanguage(language);
    const std::string goOn = WQTextManager::getInstance()->getStringByName("game_help_item_go_on");
    // A text equal to its own key would mean the language has no entry for it.
    EXPECT_NE(goOn, "game_help_item_go_on") << language;
    GameHelpLayer* panel = GameHelpLayer::create();
    for (int step = 0; step < max_step; ++step) {
      // The panel is never put on the scene; the step is set directly, so every language can be
      // walked through without taps.
      panel->setTeachInfoByStep(step);
      const ov::LabelBMFont* line = panel->getGoOnLabel();
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->getString(), goOn) << language << " step " << step;
      const ov::Rect box = line->getBoundingBox();
      // Y grows upwards, so the line's top edge must be lower than the bottom edge of the step's
      // text.
      EXPECT_LT(box.maxY(), panel->getTeachLabel()->getBoundingBox().minY())
          << language << " step " << step << ": under the step's text";
      // The intersection equals the box only when the whole box lies inside the window.
      EXPECT_EQ(box.intersection(window), box) << language << " step " << step;
      ASSERT_EQ(line->getChildrenCount(), 1u) << "the continue cue";
      const ov::Node* cue = line->getChildren().front();
      EXPECT_GT(cue->getBoundingBox().minX(), 0.9f * line->getContentSize().width);
    }
  }
}

TEST_F(GameHelpLayerTest, SpaceAndEnterEachAdvanceTheTeachingOneStepPastTheLevelKeys) {
  GameHelpLayer* panel = showTeaching();
  // The desktop's keys: the level's first, then the menus', which tap the teaching panel.
  ov::EventDispatcher& dispatcher = *ov::Director::getInstance()->getEventDispatcher();
  // The lower number is heard first, so the level's keys get Space before the menus' do. They must
  // let it pass while the teaching is up, or the step would stay at 0.
  const LevelKeys levelKeys(dispatcher, -20);
  // The predicate names the teaching panel as a node the menu keys may tap.
  const ov::MenuNavigator menuKeys(dispatcher, -10, [](const ov::Node& node) {
    return dynamic_cast<const GameHelpLayer*>(&node) != nullptr;
  });
  dispatcher.keyPressed(ov::KeyCode::Space);
  // Exactly one step: a key that was acted on twice would show 2 here.
  EXPECT_EQ(panel->getTeachStep(), 1);
  dispatcher.keyPressed(ov::KeyCode::Enter);
  EXPECT_EQ(panel->getTeachStep(), 2);
  EXPECT_EQ(panel->getTeachLabel()->getString(),
            WQTextManager::getInstance()->getStringByName("game_help_item_2"));
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
}

TEST_F(GameHelpLayerTest, EachSampleStepReplacesTheSampleAndTheLastStepHasNone) {
  GameHelpLayer* panel = showTeaching();
  tapTo(panel, 8);
  // Step 8 is the last one before the samples, so the first sample must come with step 9.
  EXPECT_TRUE(samples(panel).empty());
  ov::Node* previous = nullptr;
  for (int step = 9; step <= 14; ++step) {
    tapTo(panel, step);
    const std::vector<ov::Node*> shown = samples(panel);
    // One sample at each step shows that the last one was removed and not just covered.
    ASSERT_EQ(shown.size(), 1u) << "step " << step;
    EXPECT_NE(shown[0], previous) << "step " << step;
    // Steps 9 to 11 show items and steps 12 to 14 animals.
    EXPECT_EQ(dynamic_cast<Animal*>(shown[0]) != nullptr, step >= 12) << "step " << step;
    EXPECT_EQ(shown[0]->getPosition(), ov::Vec2(568.0f, 192.0f));
    previous = shown[0];
  }
  tapTo(panel, 15);
  EXPECT_TRUE(samples(panel).empty());
}

TEST_F(GameHelpLayerTest, TheAnimalsShownAreThoseOfTheCurrentMap) {
  // The scene is released before the map is chosen and built again after it, so that it is made
  // for map 2.
  GameScene::releaseInstance();
  data()->chooseMap(2);
  GameScene::getInstance();
  GameHelpLayer* panel = showTeaching();
  for (int step = 12; step <= 14; ++step) {
    tapTo(panel, step);
    const std::vector<ov::Node*> shown = samples(panel);
    ASSERT_EQ(shown.size(), 1u);
    auto* animal = dynamic_cast<Animal*>(shown[0]);
    ASSERT_NE(animal, nullptr);
    // Steps 12, 13 and 14 must show animals 6, 7 and 8 on this map.
    EXPECT_EQ(animal->index, step - 12 + 6);
  }
}

}  // namespace
