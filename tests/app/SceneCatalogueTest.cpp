// Each screen's sheets and pictures are in the caches while it exists and gone once it is
// destroyed, except the common sheet and backdrop, which every later screen draws from.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameModelScene.h"
#include "app/LevelScene.h"
#include "app/MapScene.h"
#include "app/MenuScene.h"
#include "app/SplashScene.h"
#include "app/StoreScene.h"
#include "engine/base/RefPtr.h"
#include "support/DataFixture.h"

namespace {

using Names = std::vector<std::string>;

// Builds each screen, checks that its sheets and pictures are cached, destroys it and checks that
// they are released. A table of cases drives the common test, while separate tests cover the
// shared resources and the store, whose use of the menu sheet depends on where it was opened from.
// Releases happen when a scene is destroyed, so the tests must drop every reference before they
// look at the caches.
struct CatalogueCase {
  const char* screen;
  std::function<ov::Scene*()> make;
  Names framesWhileAlive;
  Names imagesWhileAlive;
  // What must be gone afterwards. For Splash and Menu this is shorter than the lists above,
  // because the common sheet and backdrop stay.
  Names framesGone;
  Names imagesGone;
};

void PrintTo(const CatalogueCase& c, std::ostream* out) {
  *out << c.screen;
}

// The order matters for the first two entries: the common resources test picks Splash and Menu by
// index.
const CatalogueCase kCases[] = {
    {"Splash",
     [] { return SplashScene::create(); },
     {"comm.plist"},
     {"kestrun1.png", "kestrun.png", "comm_bg.png"},
     {},
     {"kestrun1.png", "kestrun.png"}},
    {"Menu",
     [] { return MenuScene::create(); },
     {"comm.plist", "menu_scene.plist"},
     {"menu_bg.png", "comm_bg.png", "menu_scene.png"},
     {"menu_scene.plist"},
     {"menu_scene.png", "menu_bg.png"}},
    {"GameModel",
     [] { return GameModelScene::create(); },
     {"mode_scene.plist"},
     {"mode_scene.png"},
     {"mode_scene.plist"},
     {"mode_scene.png"}},
    {"Map",
     [] { return MapScene::create(); },
     {"map_scene.plist", "map_bgs.plist"},
     {"map_scene.png", "map_bgs.png"},
     {"map_scene.plist", "map_bgs.plist"},
     {"map_scene.png", "map_bgs.png"}},
    {"Level",
     [] { return LevelScene::create(); },
     {"level_scene.plist"},
     {"level_scene.png", "level_map_bg.png"},
     {"level_scene.plist"},
     {"level_scene.png", "level_map_bg.png"}},
    {"Store",
     [] { return StoreScene::create(); },
     {"store_scene.plist", "store_car.plist"},
     {"store_scene.png", "store_car.png"},
     {"store_scene.plist", "store_car.plist"},
     {"store_scene.png", "store_car.png"}},
};

// A sheet is held in two caches, its frames here under the plist name and its texture in the
// texture cache, so the cases list both.
bool framesLoaded(const std::string& plist) {
  return ov::SpriteFrameCache::getInstance()->isSpriteFramesFileLoaded(plist);
}
bool imageCached(const std::string& name) {
  return ov::TextureCache::getInstance()->getTextureForKey(name) != nullptr;
}

class SceneCatalogueTest : public ovtest::DataFixture,
                           public ::testing::WithParamInterface<CatalogueCase> {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // The files have to exist before a test creates a scene, since the scenes load them while they
    // are being built.
    for (const char* stem : {"comm", "menu_scene", "mode_scene", "map_scene", "map_bgs",
                             "level_scene", "store_scene", "store_car"}) {
      provideSheet(stem);
    }
    for (const char* picture :
         {"kestrun1.png", "kestrun.png", "comm_bg.png", "menu_bg.png", "level_map_bg.png"}) {
      providePicture(picture);
    }
  }

  // Destroys the scene by dropping the last references to it.
  static void destroy(ov::RefPtr<ov::Scene>& scene) {
    scene = nullptr;
    // The pool may still hold the reference left by create(); until it is cleared the destructor
    // has not run.
    ov::AutoreleasePool::getInstance()->clear();
  }
};

TEST_P(SceneCatalogueTest, LoadsItsResourcesWhenBuiltAndReleasesThemWhenDestroyed) {
  const CatalogueCase& c = GetParam();
  ov::RefPtr<ov::Scene> scene(c.make());
  ASSERT_TRUE(scene);
  for (const std::string& plist : c.framesWhileAlive) EXPECT_TRUE(framesLoaded(plist)) << plist;
  for (const std::string& image : c.imagesWhileAlive) EXPECT_TRUE(imageCached(image)) << image;

  destroy(scene);
  for (const std::string& plist : c.framesGone) EXPECT_FALSE(framesLoaded(plist)) << plist;
  for (const std::string& image : c.imagesGone) EXPECT_FALSE(imageCached(image)) << image;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SceneCatalogueTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.screen); });

using CommonResourcesTest = SceneCatalogueTest;

// Uses the parameterized fixture through TEST_F, so the body must not call GetParam(), which has a
// value only in a TEST_P.
TEST_F(CommonResourcesTest, OutliveTheStartUpAndMenuScreensThatLoadThem) {
  for (auto make : {kCases[0].make, kCases[1].make}) {
    ov::RefPtr<ov::Scene> scene(make());
    destroy(scene);
    // Checked after each screen, so neither destructor may take the common resources away.
    EXPECT_TRUE(framesLoaded("comm.plist"));
    EXPECT_TRUE(imageCached("comm_bg.png"));
  }
}

using StoreResourcesTest = SceneCatalogueTest;

TEST_F(StoreResourcesTest, StoreOverTheMenuLeavesTheMenuSheetToTheMenu) {
  ov::RefPtr<ov::Scene> menu(MenuScene::create());
  ov::RefPtr<ov::Scene> store;
  {
    // The raw pointer is needed for gotoStore(), which the scene base class held by the RefPtr is
    // not known to offer; the block ends its life before the store is destroyed.
    StoreScene* opened = StoreScene::create();
    opened->gotoStore(ENTER_STORE_FROM_MENU);
    store = opened;
  }
  destroy(store);
  // The menu is still alive here, so its sheet must have survived the store's destruction.
  EXPECT_TRUE(framesLoaded("menu_scene.plist"));
  EXPECT_TRUE(imageCached("menu_scene.png"));
}

TEST_F(StoreResourcesTest, StoreFromTheMenuLoadsNoMenuSheetOfItsOwn) {
  StoreScene* store = StoreScene::create();
  store->gotoStore(ENTER_STORE_FROM_MENU);
  EXPECT_EQ(store->getEnterFrom(), ENTER_STORE_FROM_MENU);
  // No menu screen exists in this test, so a loaded sheet could only have come from the store.
  EXPECT_FALSE(framesLoaded("menu_scene.plist"));
}

TEST_F(StoreResourcesTest, StoreAwayFromTheMenuLoadsTheMenuSheetAndReleasesItWhenDestroyed) {
  for (FROM_WHERE_RNTER_STORE from : {ENTER_STORE_FROM_LEVEL, ENTER_STORE_FROM_GAME}) {
    SCOPED_TRACE(from);
    ov::RefPtr<ov::Scene> level(LevelScene::create());
    ov::Director* director = ov::Director::getInstance();
    // Puts level selection on stage, so the store has a screen to be pushed over.
    director->runWithScene(level.get());
    steps(1);

    StoreScene* store = StoreScene::create();
    // The baseline for the check after gotoStore(): creating the store alone does not load the
    // menu sheet.
    EXPECT_FALSE(framesLoaded("menu_scene.plist")) << "loaded before gotoStore";
    store->gotoStore(from);
    EXPECT_EQ(store->getEnterFrom(), from);
    EXPECT_TRUE(framesLoaded("menu_scene.plist"));
    EXPECT_NE(ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("menu_scene_frame.png"),
              nullptr);

    // Pushed over level selection and popped again: the store goes, the level screen stays.
    director->pushScene(store);
    steps(1);
    director->popScene();
    // The test holds no reference to the store, so popping it is what destroys it; the raw pointer
    // must not be used from here on.
    steps(2);
    EXPECT_EQ(runningScene(), level.get());
    EXPECT_FALSE(framesLoaded("menu_scene.plist"));
    EXPECT_FALSE(imageCached("menu_scene.png"));
    EXPECT_TRUE(framesLoaded("level_scene.plist"));
    // The director goes first because it still refers to the level scene; destroy() can then drop
    // the last reference, and the next round starts with a new director.
    ov::Director::destroyInstance();
    destroy(level);
  }
}

}  // namespace
