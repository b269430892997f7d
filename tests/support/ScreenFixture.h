// The top rung of the fixture ladder: a headless screen on the generated resources. The real
// scene class is built and run, its scene changes and platform calls are recorded instead of
// carried out, and touches and keys are fed in design points like a player's.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "game/SceneRouter.h"
#include "lib/text/WQTextManager.h"
#include "ops/WQBtnAdManager.h"
#include "ops/WQChannelData.h"
#include "ops/WQDialogAdManager.h"
#include "ops/WQInterstitialManager.h"
#include "platform/PlatformBridge.h"
#include "support/EffectCount.h"
#include "support/LevelFixture.h"
#include "support/TouchInput.h"

namespace screentest {

class ScreenFixture : public ovtest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    SceneRouter::install({.makeScene = [this](Screen screen) -> ov::Scene* {
                            screens_.push_back(screen);
                            return nullptr;
                          },
                          .makeStore = [this](FROM_WHERE_RNTER_STORE from) -> ov::Scene* {
                            stores_.push_back(from);
                            return nullptr;
                          }});
    PlatformBridge::setDesktopSide([this](BridgeCall call, const BridgeArgs&) -> BridgeResult {
      bridgeCalls_.push_back(call);
      return std::nullopt;
    });
  }

  void TearDown() override {
    SceneRouter::install({});
    PlatformBridge::setDesktopSide({});
    LevelFixture::TearDown();
  }

  // Builds the scene (its sheets loaded, its layers added), runs it and plays its first frame.
  template <class SceneClass>
  SceneClass* show() {
    SceneClass* scene = SceneClass::create();
    EXPECT_NE(scene, nullptr);
    ov::Director* director = ov::Director::getInstance();
    if (director->getRunningScene() == nullptr) {
      director->runWithScene(scene);
    } else {
      director->replaceScene(scene);
    }
    steps(1);
    return scene;
  }

  // The scene's first layer of the class; null when it has none.
  template <class LayerClass>
  static LayerClass* layerOf(ov::Scene* scene) {
    for (ov::Node* child : scene->getChildren()) {
      if (auto* layer = dynamic_cast<LayerClass*>(child)) return layer;
    }
    return nullptr;
  }

  static ov::EventDispatcher* dispatcher() {
    return ov::Director::getInstance()->getEventDispatcher();
  }
  static void tap(ov::Vec2 where) { ovtest::tapAt(where); }
  // A finger put down at from, moved by dx in moves of at most stepX points, lifted there.
  static void drag(ov::Vec2 from, float dx, float stepX) {
    dispatcher()->touchBegan(1, from);
    ov::Vec2 at = from;
    float left = dx;
    while (left != 0.0f) {
      const float step = left > 0.0f ? std::min(stepX, left) : std::max(-stepX, left);
      at.x += step;
      left -= step;
      dispatcher()->touchMoved(1, at);
    }
    dispatcher()->touchEnded(1, at);
  }
  // The centre of the back button that stands in the top left corner of most screens.
  static ov::Vec2 backButtonCentre() {
    ov::SpriteFrame* frame =
        ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_back_normal.png");
    const ov::Size size = frame ? frame->getOriginalSize() : ov::Size();
    return {0.75f * size.width, 640.0f - 0.75f * size.height};
  }
  static void releaseBackKey() { ovtest::pressAndReleaseBack(); }

  // How many times the effect was played.
  static int timesPlayed(const std::string& sound) {
    return ovtest::timesPlayed(audioCalls(), sound);
  }
  static void forgetSounds() { ov::AudioEngine::getInstance()->clearRecordedCalls(); }

  int bridgeCallCount(BridgeCall call) const {
    int count = 0;
    for (BridgeCall made : bridgeCalls_) count += made == call;
    return count;
  }

  std::vector<Screen> screens_;
  std::vector<FROM_WHERE_RNTER_STORE> stores_;
  std::vector<BridgeCall> bridgeCalls_;
};

}  // namespace screentest
