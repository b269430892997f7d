// A headless level world for the hook and player tests, on the data rung of the fixture ladder:
// a running scene on a 1136 x 640 window, fresh game data on a store of the test's own, the
// silent audio device, and pictures of known sizes (claws 40 x 30, ropes 8 x 300, items 20 x 20)
// in the test's resource folder, searched before the generated resources.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/hook/Hook.h"
#include "game/items/ItemCatch.h"
#include "lib/text/WQTextManager.h"
#include "support/DataFixture.h"
#include "support/SheetFiles.h"

namespace hooktest {

using ovtest::kFrame;
inline constexpr float kWindowWidth = 1136.0f;
inline constexpr float kWindowHeight = 640.0f;
inline constexpr float kClawWidth = 40.0f;
inline constexpr float kClawHeight = 30.0f;
inline constexpr float kRopeLength = 300.0f;
inline constexpr float kItemSide = 20.0f;

class HookTestWorld : public ovtest::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    writeTestPictures();
    ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hooktest.plist"));
    scene = ov::Scene::create();
    ov::Director::getInstance()->runWithScene(scene);
    steps(1);
  }

  // A hook of vehicle `index` on the scene at (x, y), swinging; not yet stepped.
  Hook* addHook(float x, float y, int index = 0) {
    Hook* hook = Hook::create();
    hook->setHookIndex(index);
    hook->setPosition(x, y);
    scene->addChild(hook);
    return hook;
  }

  // An item of the given numbers with a 20 x 20 picture at (x, y) on the scene; the returned
  // holder keeps it alive the way the play field's lists do.
  ov::RefPtr<ItemCatch> addItem(float x, float y, int kind, int value, int weight, int index = 0) {
    ov::RefPtr<ItemCatch> item(ov::create<ItemCatch>());
    item->getSprite()->setSpriteFrame("test_item.png");
    item->kind = kind;
    item->value = value;
    item->weight = weight;
    item->index = index;
    item->setPosition(x, y);
    scene->addChild(item.get());
    return item;
  }

  // Steps until the hook reaches the state (at most `limit` frames); the frames it took.
  static int stepsUntil(const Hook* hook, int state, int limit = 2000) {
    for (int frame = 1; frame <= limit; ++frame) {
      steps(1);
      if (hook->getHookState() == state) return frame;
    }
    return -1;
  }

  ov::Scene* scene = nullptr;

 private:
  void writeTestPictures() {
    const std::string claw = "{" + std::to_string(static_cast<int>(kClawWidth)) + "," +
                             std::to_string(static_cast<int>(kClawHeight)) + "}";
    std::vector<ovtest::SheetFrame> frames;
    for (int vehicle = 0; vehicle < 6; ++vehicle) {
      const std::string stem = "car" + std::to_string(vehicle) + "_hook_";
      frames.push_back({stem + "normal.png", "{{0,0},{40,30}}", "{0,0}", false, claw});
      frames.push_back({stem + "hold.png", "{{0,32},{40,30}}", "{0,0}", false, claw});
    }
    frames.push_back({"test_item.png", "{{42,0},{20,20}}", "{0,0}", false, "{20,20}"});
    ASSERT_TRUE(ovtest::writePng(resourceFolder() + "hooktest.png", 64, 64));
    ASSERT_TRUE(ovtest::writeText(resourceFolder() + "hooktest.plist",
                                  ovtest::framesFileText(frames, "hooktest.png")));
    for (int vehicle = 0; vehicle < 6; ++vehicle) {
      ASSERT_TRUE(ovtest::writePng(resourceFolder() + "rope_" + std::to_string(vehicle) + ".png", 8,
                                   static_cast<int>(kRopeLength)));
    }
  }
};

}  // namespace hooktest
