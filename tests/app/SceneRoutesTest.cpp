// The installed routes: each screen name builds its own scene class, and the store is told where
// it was opened from before it is pushed.
#include <gtest/gtest.h>

#include <functional>

#include "app/GameModelScene.h"
#include "app/LevelScene.h"
#include "app/MapScene.h"
#include "app/MenuScene.h"
#include "app/SceneRoutes.h"
#include "app/StoreScene.h"
#include "engine/base/RefPtr.h"
#include "support/DataFixture.h"

namespace {

// Installs the scene routes and checks them at two levels: building a scene directly from its
// screen name or store origin, and replacing the running scene through the router. The routes are
// shared state, so TearDown puts an empty table back before the base fixture cleans up.
class SceneRoutesTest : public ovtest::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    SceneRoutes::install();
  }
  void TearDown() override {
    SceneRouter::install({});
    DataFixture::TearDown();
  }
};

struct RouteCase {
  Screen screen;
  // A class cannot be stored as a value in a table, so each case carries a function that tries the
  // cast to it.
  std::function<bool(ov::Scene*)> isRightClass;
};

TEST_F(SceneRoutesTest, EachScreenBuildsItsSceneClassWithItsLayers) {
  const RouteCase cases[] = {
      {Screen::Menu, [](ov::Scene* s) { return dynamic_cast<MenuScene*>(s) != nullptr; }},
      {Screen::GameModel, [](ov::Scene* s) { return dynamic_cast<GameModelScene*>(s) != nullptr; }},
      {Screen::Map, [](ov::Scene* s) { return dynamic_cast<MapScene*>(s) != nullptr; }},
      {Screen::Level, [](ov::Scene* s) { return dynamic_cast<LevelScene*>(s) != nullptr; }},
  };
  for (const RouteCase& route : cases) {
    ov::RefPtr<ov::Scene> scene(SceneRoutes::makeScene(route.screen));
    ASSERT_TRUE(scene) << static_cast<int>(route.screen);
    EXPECT_TRUE(route.isRightClass(scene.get())) << static_cast<int>(route.screen);
    // The right class is not enough: a scene without any children would be a blank screen.
    EXPECT_GT(scene->getChildrenCount(), 0u) << static_cast<int>(route.screen);
  }
}

TEST_F(SceneRoutesTest, TheStoreKnowsWhereItWasOpenedFrom) {
  for (FROM_WHERE_RNTER_STORE from : {ENTER_STORE_FROM_MENU, ENTER_STORE_FROM_LEVEL}) {
    // The store is only built here, not pushed, so its origin must already be set when makeStore()
    // returns.
    ov::RefPtr<ov::Scene> store(SceneRoutes::makeStore(from));
    auto* scene = dynamic_cast<StoreScene*>(store.get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getEnterFrom(), from);
  }
}

TEST_F(SceneRoutesTest, ReplacingByNameRunsTheNewScreen) {
  ASSERT_TRUE(SceneRouter::replaceWith(Screen::GameModel));
  // The replacement takes effect with the next frame, so the running scene is read after a step.
  steps(1);
  EXPECT_NE(dynamic_cast<GameModelScene*>(runningScene()), nullptr);
  // The second change starts from a real screen and not just from the test's initial state.
  ASSERT_TRUE(SceneRouter::replaceWith(Screen::Map));
  steps(1);
  EXPECT_NE(dynamic_cast<MapScene*>(runningScene()), nullptr);
}

}  // namespace
