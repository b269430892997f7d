// The director's scene stack (changes applied between steps, covered scenes kept), pause, the
// per-step task queue and pool, and the window-to-design mapping.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/action/MoveBy.h"
#include "engine/scene/Director.h"

namespace {

using ovtest::EngineTest;

// A scene that logs enter, exit and its own destruction.
class LoggedScene : public ov::Scene {
 public:
  // Scenes must be made here rather than by a bare ov::create, because enter, exit and the
  // destructor write through log_, which is null until this sets it. The log must outlive the
  // scene.
  static LoggedScene* create(std::string name, std::vector<std::string>* log) {
    auto* scene = ov::create<LoggedScene>();
    scene->setName(name);
    scene->log_ = log;
    return scene;
  }
  // The name is still readable here, since the base class is torn down after this body.
  ~LoggedScene() override { log_->push_back(getName() + ".destroyed"); }
  void onEnter() override {
    Scene::onEnter();
    log_->push_back(getName() + ".enter");
  }
  void onExit() override {
    log_->push_back(getName() + ".exit");
    Scene::onExit();
  }

 private:
  std::vector<std::string>* log_ = nullptr;
};

class DirectorTest : public EngineTest {};

// Asking for a scene changes nothing until the next step, so the running scene is null first and
// still "a" after the replacement is asked for. That step lets the old scene exit and be destroyed
// before the new one enters.
TEST_F(DirectorTest, SceneChangesTakeEffectAtTheStartOfTheNextStep) {
  director()->runWithScene(LoggedScene::create("a", &log));
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  director()->step(ovtest::kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter"}));
  director()->replaceScene(LoggedScene::create("b", &log));
  EXPECT_EQ(director()->getRunningScene()->getName(), "a");
  director()->step(ovtest::kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.exit", "a.destroyed", "b.enter"}));
}

// The covered menu logs an exit but no ".destroyed", because the stack still holds it. Popping
// destroys the store before the menu enters a second time.
TEST_F(DirectorTest, PushedOverSceneExitsWhileCoveredAndEntersWhenUncovered) {
  director()->runWithScene(LoggedScene::create("menu", &log));
  director()->step(ovtest::kFrame);
  director()->pushScene(LoggedScene::create("store", &log));
  director()->step(ovtest::kFrame);
  EXPECT_EQ(director()->getSceneStackSize(), 2u);
  director()->popScene();
  director()->step(ovtest::kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"menu.enter", "menu.exit", "store.enter", "store.exit",
                                           "store.destroyed", "menu.enter"}));
  EXPECT_EQ(director()->getRunningScene()->getName(), "menu");
}

// The pop is already being carried out when onExit asks for another scene. The log holds a single
// "game.enter": the uncovered game is dropped without being entered again, and levels is left
// alone on the stack.
TEST_F(DirectorTest, ChangeAskedForWhileTheOldSceneExitsWinsOverTheUncoveredScene) {
  struct ClosingStore : ov::Scene {
    void onExit() override {
      ov::Director::getInstance()->replaceScene(next.get());
      Scene::onExit();
    }
    // Owns the next scene through the steps before it is asked for; the pool, drained in a step,
    // would otherwise let it go.
    ov::RefPtr<ov::Scene> next;
  };
  director()->runWithScene(LoggedScene::create("game", &log));
  director()->step(ovtest::kFrame);
  auto* store = ov::create<ClosingStore>();
  store->next = LoggedScene::create("levels", &log);
  director()->pushScene(store);
  director()->step(ovtest::kFrame);
  director()->popScene();
  director()->step(ovtest::kFrame);
  EXPECT_EQ(
      log, (std::vector<std::string>{"game.enter", "game.exit", "game.destroyed", "levels.enter"}));
  EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

// At 60 units a second a step moves the node one unit: 10 before the push, none in the 30 covered
// steps, 11 after the pop, so 21.
TEST_F(DirectorTest, CoveredSceneKeepsItsActionsForWhenItReturns) {
  ov::Scene* menu = runScene();
  ov::Node* node = ov::Node::create();
  menu->addChild(node);
  node->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  steps(10);
  director()->pushScene(ov::Scene::create());
  steps(30);
  director()->popScene();
  steps(11);  // the first step only uncovers the menu... and ticks it
  EXPECT_NEAR(node->getPositionX(), 21.0f, 1e-3f);
}

TEST_F(DirectorTest, ReplacedSceneKeptAliveElsewhereIsCleanedUp) {
  // This reference keeps the scene alive past its replacement, so the checks below see the cleanup
  // and not a destroyed object.
  ov::RefPtr<ov::Scene> game(runScene());
  game->runAction(ov::MoveBy::create(1.0f, {1, 0}));
  game->scheduleOnce([](float) {}, 5.0f, "later");
  director()->replaceScene(ov::Scene::create());
  steps(1);
  EXPECT_FALSE(game->isRunning());
  EXPECT_EQ(game->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(game->isScheduled("later"));
}

TEST_F(DirectorTest, PopOfTheLastSceneRequestsTheEnd) {
  runScene();
  director()->popScene();
  EXPECT_TRUE(director()->isEndRequested());
}

TEST_F(DirectorTest, PauseStopsTimeButKeepsDrawing) {
  ovtest::CountingRenderer renderer;
  // Set before runScene so that its step is counted too. The three paused steps draw without
  // ticking, which gives six frames but two ticks.
  director()->setRenderer(&renderer);
  ov::Scene* scene = runScene();
  int ticks = 0;
  scene->schedule([&](float) { ++ticks; }, "tick");
  director()->pause();
  steps(3);
  EXPECT_EQ(ticks, 0);
  director()->resume();
  steps(2);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(renderer.frames, 6);  // runScene's step and five more
  // The renderer dies with this body, before TearDown resets the director, so the director must
  // let go of it here.
  director()->setRenderer(nullptr);
}

TEST_F(DirectorTest, StepRunsPostedTasksAndDrainsThePool) {
  int ran = 0;
  director()->getTaskQueue().post([&] { ++ran; });
  // Nothing but the pool holds this node, so the pointer must not be used after the step.
  ov::Node* loose = ov::Node::create();
  EXPECT_TRUE(ov::AutoreleasePool::getInstance()->contains(loose));
  director()->step(ovtest::kFrame);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ov::AutoreleasePool::getInstance()->size(), 0u);
  EXPECT_EQ(director()->getTotalFrames(), 1u);
}

// The axes scale separately, by 2 across and 1.5 down. Pixel (1136, 480) becomes x = 1136 / 2 =
// 568 and y = 640 - 480 / 1.5 = 320, and convertToUI undoes exactly that.
TEST_F(DirectorTest, WindowPixelsMapOntoTheDesignAreaWithYUp) {
  director()->setDesignResolutionSize(1136, 640);
  director()->setFrameSize(2272, 960);
  EXPECT_EQ(director()->convertToGL({0, 0}), (ov::Vec2{0, 640}));
  EXPECT_EQ(director()->convertToGL({2272, 960}), (ov::Vec2{1136, 0}));
  EXPECT_EQ(director()->convertToGL({1136, 480}), (ov::Vec2{568, 320}));
  EXPECT_EQ(director()->convertToUI({568, 320}), (ov::Vec2{1136, 480}));
  EXPECT_EQ(director()->getVisibleSize(), (ov::Size{1136, 640}));
}

}  // namespace
