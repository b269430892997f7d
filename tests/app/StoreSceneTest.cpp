// Leaving the store: opened between two levels it moves the game on to the next level, opened
// from the menu or level selection it only uncovers that screen, and in every case the item
// panel singleton is let go with the store's sheets.
#include <gtest/gtest.h>

#include "app/StoreScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/GameScene.h"
#include "support/DataFixture.h"
#include "ui/store/ItemInfoPanel.h"

namespace {

class StoreSceneTest : public ovtest::DataFixture {
 protected:
  // The screen the store is opened from: the game scene singleton, or a plain screen.
  static ov::Scene* screenBeneath(FROM_WHERE_RNTER_STORE from) {
    if (from != ENTER_STORE_FROM_GAME) return runEmptyScene();
    GameScene* game = GameScene::getInstance();
    ov::Director::getInstance()->runWithScene(game);
    steps(1);
    return game;
  }

  // Opens the store over the screen, lets the item panel be built, and leaves by the back key.
  static void visitStore(FROM_WHERE_RNTER_STORE from) {
    ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("comm.plist");
    frames->addSpriteFramesWithFile("menu_scene.plist");  // the menu's, or gotoStore's
    StoreScene* store = StoreScene::create();
    store->gotoStore(from);
    ov::Director::getInstance()->pushScene(store);
    steps(1);
    ASSERT_NE(ItemInfoPanel::getInstance(), nullptr);
    ov::Director::getInstance()->getEventDispatcher()->keyReleased(ov::KeyCode::Back);
    steps(1);
  }
};

TEST_F(StoreSceneTest, OnlyAStoreOpenedFromTheGameMovesOnToTheNextLevel) {
  const struct {
    FROM_WHERE_RNTER_STORE from;
    unsigned levelAfter;
  } cases[] = {
      {ENTER_STORE_FROM_MENU, 3},
      {ENTER_STORE_FROM_LEVEL, 3},
      {ENTER_STORE_FROM_GAME, 4},
  };
  for (const auto& c : cases) {
    GameData::getInstance()->chooseLevel(3);
    ov::Scene* beneath = screenBeneath(c.from);
    visitStore(c.from);
    EXPECT_EQ(runningScene(), beneath) << c.from;
    EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), c.levelAfter) << c.from;
    EXPECT_EQ(ItemInfoPanel::peekInstance(), nullptr) << "released on every way out, " << c.from;
    GameScene::releaseInstance();
  }
}

}  // namespace
