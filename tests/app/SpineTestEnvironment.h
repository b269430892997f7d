// A headless game for the shell's tests: no window and no renderer, the silent audio device, a
// writable folder and a resource folder of the test's own in front of the generated resources,
// and every singleton the shell touches empty before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/ScratchFolder.h"
#include "engine/SheetFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "lib/hint/Hint.h"
#include "ops/WQConfigManager.h"
#include "support/ServiceReset.h"

namespace spinetest {

inline constexpr float kFrame = 1.0f / 60.0f;

class SpineTestEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(data_.path().empty());
    ASSERT_FALSE(resources_.path().empty());
    ovtest::resetServices();
    ov::FileUtils* files = ov::FileUtils::getInstance();
    files->setSearchPaths({resources_.path(), OREVAULT_TEST_RES_DIR});
    files->setWritablePath(data_.path());
    ov::AudioEngine::useNullDevice(true);
  }

  void TearDown() override { ovtest::resetServices(); }

  // One frame of the engine per call.
  static void steps(int count) {
    for (int i = 0; i < count; ++i) ov::Director::getInstance()->step(kFrame);
  }
  static ov::Scene* runningScene() { return ov::Director::getInstance()->getRunningScene(); }
  // A fresh scene on stage.
  static ov::Scene* runEmptyScene() {
    ov::Scene* scene = ov::Scene::create();
    ov::Director::getInstance()->runWithScene(scene);
    steps(1);
    return scene;
  }

  // Writes the sheet "<stem>.plist" (one frame, "<stem>_frame.png") and its texture
  // "<stem>.png" into the test's resource folder, which is searched first.
  void provideSheet(const std::string& stem) const {
    ASSERT_TRUE(ovtest::writePng(resources_.path() + stem + ".png", 8, 8));
    const ovtest::SheetFrame frame{stem + "_frame.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"};
    ASSERT_TRUE(ovtest::writeText(resources_.path() + stem + ".plist",
                                  ovtest::framesFileText({frame}, stem + ".png")));
  }
  void providePicture(const std::string& name) const {
    ASSERT_TRUE(ovtest::writePng(resources_.path() + name, 8, 8));
  }

  // Quits the game and starts it again on the same store file.
  static GameData* restartGameData() {
    GameData::releaseInstance();
    ov::SettingsStore::destroyInstance();
    return GameData::getInstance();
  }

  static const std::vector<std::string>& audioCalls() {
    return ov::AudioEngine::getInstance()->recordedCalls();
  }

 private:
  ovtest::ScratchFolder data_;
  ovtest::ScratchFolder resources_;
};

}  // namespace spinetest
