// A level played through the real scene routes and level panels, with English texts and the
// random source seeded by the suite, so what a player would see comes out the same every run.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/LevelPanelHooks.h"
#include "app/SceneRoutes.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/LevelPanels.h"
#include "game/SceneRouter.h"
#include "lib/random/GameRandom.h"
#include "support/DataFixture.h"
#include "support/TextLanguage.h"

namespace ovtest {

class RoutedLevelFixture : public DataFixture {
 protected:
  explicit RoutedLevelFixture(unsigned seed) : seed_(seed) {}

  void SetUp() override {
    DataFixture::SetUp();
    useTextLanguage("en");
    // The start-up screen and the menu have loaded the common sheet before any level.
    ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist"));
    SceneRoutes::install();
    LevelPanelHooks::install();
    GameRandom::seed(seed_);
  }

  void TearDown() override {
    DataFixture::TearDown();
    LevelPanels::install({});
    SceneRouter::install({});
    useDeviceLanguage();
  }

  // Steps frames until `done` holds; false when it never does within `frames`.
  static bool stepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      steps(1);
    }
    return done();
  }

 private:
  unsigned seed_;
};

}  // namespace ovtest
