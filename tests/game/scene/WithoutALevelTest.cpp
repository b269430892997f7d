// Only the scene catalogue builds the level scene: the players' field, the props and the
// teaching panel do nothing when no level exists, and build none.
#include <gtest/gtest.h>

#include "engine/render/SpriteFrameCache.h"
#include "game/GameScene.h"
#include "game/bars/PropEffects.h"
#include "game/player/GameSceneField.h"
#include "support/LevelFixture.h"
#include "ui/panels/GameHelpLayer.h"

namespace {

using WithoutALevelTest = ovtest::LevelFixture;

TEST_F(WithoutALevelTest, WhatReachesForTheLevelBuildsNone) {
  ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist"));
  runEmptyScene();
  GameSceneField& field = GameSceneField::shared();
  EXPECT_EQ(field.checkItemCollision(ov::Rect(0.0f, 0.0f, 1136.0f, 640.0f)), nullptr);
  field.addABomb(true, 100.0f, 100.0f);
  field.gotoCheckGoodsInGameScene();
  applyPropEffect(PROP_BOMB);
  GameHelpLayer::showHelpLayer();
  steps(2);
  EXPECT_EQ(GameScene::peekInstance(), nullptr);
}

}  // namespace
