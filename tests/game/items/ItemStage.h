// A running scene with a play-field node, valuables put on it, and pictures of chosen sizes in
// the sprite-frame cache, so item rules can be driven frame by frame without the game's sheets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RenderCacheFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/items/ValuableThing.h"

namespace itemtest {

inline constexpr float kFrame = 1.0f / 60.0f;

class ItemStage : public ovtest::RenderCacheFixture {
 protected:
  void SetUp() override {
    RenderCacheFixture::SetUp();
    ov::Scene* scene = ov::Scene::create();
    ov::Director::getInstance()->runWithScene(scene);
    ov::Director::getInstance()->step(0.0f);
    field = ov::Node::create();
    scene->addChild(field);
  }

  // A frame of w x h points under the name.
  static void addFrame(const std::string& name, int w, int h) {
    ov::SpriteFrame* frame = ov::SpriteFrame::createWithTexture(ov::Texture::createEmpty(w, h));
    ov::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
  }

  // Frames "<stem>0.png" ... "<stem>(count-1).png", all w x h.
  static void addFrames(const std::string& stem, int count, int w, int h) {
    for (int i = 0; i < count; ++i) addFrame(stem + std::to_string(i) + ".png", w, h);
  }

  static void steps(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) ov::Director::getInstance()->step(dt);
  }

  // A valuable of the code at (x, y) on the field, kept in valuables.
  ValuableThing* valuable(int code, float x, float y) {
    ValuableThing* item = ValuableThing::create();
    item->setIndex(code);
    item->setPosition(x, y);
    valuables.emplace_back(item);
    field->addChild(item);
    return item;
  }

  ov::Node* field = nullptr;  // stands for the play field; a child of the running scene
  std::vector<ov::RefPtr<ValuableThing>> valuables;  // what valuable() put on the field
};

}  // namespace itemtest
