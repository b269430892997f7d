// The first rung of the fixture ladder: the engine on its own, headless. Every service starts
// and ends empty (ovtest::resetServices), the writable folder is a scratch folder of the test's
// own, another scratch folder is searched for resources before the generated ones, and audio goes
// to the silent device. The data, level and screen fixtures stand on this one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "support/ScratchFolder.h"
#include "support/ServiceReset.h"
#include "support/SheetFiles.h"

namespace ovtest {

inline constexpr float kFrame = 1.0f / 60.0f;

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(data_.path().empty());
    ASSERT_FALSE(resources_.path().empty());
    resetServices();
    ov::FileUtils* files = ov::FileUtils::getInstance();
    files->setSearchPaths({resources_.path(), OREVAULT_TEST_RES_DIR});
    files->setWritablePath(data_.path());
    ov::AudioEngine::useNullDevice(true);
  }

  void TearDown() override { resetServices(); }

  // Frames of the engine, one call of the director each.
  static void steps(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) ov::Director::getInstance()->step(dt);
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
    ASSERT_TRUE(writePng(resources_.path() + stem + ".png", 8, 8));
    const SheetFrame frame{stem + "_frame.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"};
    ASSERT_TRUE(
        writeText(resources_.path() + stem + ".plist", framesFileText({frame}, stem + ".png")));
  }
  void providePicture(const std::string& name) const {
    ASSERT_TRUE(writePng(resources_.path() + name, 8, 8));
  }

  static const std::vector<std::string>& audioCalls() {
    return ov::AudioEngine::getInstance()->recordedCalls();
  }

  // The writable folder and the test's resource folder, both ending with '/'.
  const std::string& dataFolder() const { return data_.path(); }
  const std::string& resourceFolder() const { return resources_.path(); }

 private:
  ScratchFolder data_;
  ScratchFolder resources_;
};

}  // namespace ovtest
