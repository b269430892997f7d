// A level's panels over a headless game, on the level rung of the fixture ladder: the game scene
// is built (so the panels have a level controller and its sheets) but kept off stage, where its own
// start panel and timer stand still, and an empty scene runs in front with a layer that counts the
// touches reaching it.
#pragma once

#include <string>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "game/GameScene.h"
#include "support/LevelFixture.h"
#include "support/TextLanguage.h"
#include "support/TouchInput.h"

namespace paneltest {

class LevelPanelFixture : public ovtest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    ovtest::useTextLanguage("en");
    ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist"));
    GameData::getInstance()->resetLevelData();
    ASSERT_NE(GameScene::getInstance(), nullptr);
    scene_ = runEmptyScene();
    ov::Layer* beneath = ov::Layer::create();
    auto* listener = ov::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](ov::Touch*, ov::Event*) {
      ++touchesBeneath_;
      return true;
    };
    ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, beneath);
    scene_->addChild(beneath);
  }

  void TearDown() override {
    LevelFixture::TearDown();
    ovtest::useDeviceLanguage();
  }

  static GameScene* level() { return GameScene::peekInstance(); }

  static void tap(ov::Vec2 where) { ovtest::tapAt(where); }
  static void releaseBackKey() { ovtest::pressAndReleaseBack(); }
  static int timesPlayed(const std::string& sound) {
    int count = 0;
    for (const std::string& call : audioCalls()) {
      if (call.find(sound) != std::string::npos) ++count;
    }
    return count;
  }

  ov::Scene* scene_ = nullptr;
  int touchesBeneath_ = 0;
};

}  // namespace paneltest
