// One whole frame of three of the game's heaviest screens on the headless software renderer,
// each beside its floor: the same geometry drawn by a bare loop of SDL calls. The screen is
// brought to the moment measured, then every frame runs update, visit and draw with no time
// passing, so the frames measured all show that moment.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "FloorFrame.h"
#include "QuadRecorder.h"
#include "app/StoreScene.h"
#include "data/GameData.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/GameMainLayer.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "game/hook/Hook.h"
#include "game/hook/HookState.h"
#include "game/player/Player.h"
#include "game/sim/FieldObserver.h"
#include "lib/random/GameRandom.h"
#include "ui/panels/GameoverLayer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesMeasured = 300;
constexpr int kCoopMode = 1;
// Slot 74 (map 3, level 5) has the most items of all levels: 24, all of them diamonds.
constexpr int kBusiestMap = 3;
constexpr int kBusiestLevel = 5;
// A claw this far out has left the vehicles' area and crosses the field.
constexpr float kHookOutLength = 150.0f;
// Far above any level's target: the level end panel pays and bursts.
constexpr unsigned kWinningMoney = 100000;

GameScene* enterLevel(int gameMode, int map, int level) {
  GameRandom::seed(1u);
  LevelPanels::install({});
  GameData* data = GameData::getInstance();
  data->gameMode = gameMode;
  data->currentMap = static_cast<unsigned>(map);
  data->currentLevel = static_cast<unsigned>(level);
  data->needTeaching = false;
  GameScene* scene = GameScene::getInstance();
  ov::Director::getInstance()->runWithScene(scene);
  for (int i = 0; i < 10 * 60 && !scene->checkIsGameStart(); ++i) bench::GameStage::steps(1);
  return scene;
}

bool hookOut(const Player& player) {
  for (const ov::RefPtr<Hook>& hook : player.getHooks()) {
    if (hook->getHookState() == HOOK_SWING || hook->getLength() < kHookOutLength) return false;
  }
  return true;
}

bool hookSwinging(const Player& player) {
  for (const ov::RefPtr<Hook>& hook : player.getHooks()) {
    if (hook->getHookState() != HOOK_SWING) return false;
  }
  return true;
}

// The busiest level in co-operative mode, both claws thrown together at the start and far out
// across the field, which still holds all or nearly all of its items.
void busiestLevelWithHooksOut() {
  GameScene* scene = enterLevel(kCoopMode, kBusiestMap, kBusiestLevel);
  const std::vector<ov::RefPtr<Player>>& players = scene->getMainLayer()->getPlayers();
  ov::EventDispatcher* input = ov::Director::getInstance()->getEventDispatcher();
  int touch = 0;
  FieldObserver observer;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    if (std::ranges::all_of(players, [](const auto& player) { return hookOut(*player); })) return;
    const FieldView view = observer.look(*scene);
    for (std::size_t player = 0; player < view.players.size() && player < players.size();
         ++player) {
      if (!view.running || !hookSwinging(*players[player])) continue;
      const ov::Rect& area = view.players[player].touchRect;
      const ov::Vec2 at(area.midX(), area.midY());
      input->touchBegan(++touch, at);
      input->touchEnded(touch, at);
    }
    bench::GameStage::steps(1);
  }
}

int particlesIn(const ov::Node& node) {
  int count = 0;
  if (const auto* system = dynamic_cast<const ov::ParticleSystemQuad*>(&node)) {
    count += system->getParticleCount();
  }
  for (const ov::Node* child : node.getChildren()) count += particlesIn(*child);
  return count;
}

int particlesOnStage() {
  const ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  return scene ? particlesIn(*scene) : 0;
}

// A won level's end panel at the frame its bursts hold the most sparks.
void levelEndBurstsAtTheirPeak() {
  ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist");
  GameScene* level = enterLevel(0, 0, 0);
  GameData::getInstance()->roundMoney = kWinningMoney;
  level->gamePause();
  GameoverLayer::create()->showPanel();
  int before = -1;
  for (int frame = 0; frame < 120 && particlesOnStage() > before; ++frame) {
    before = particlesOnStage();
    bench::GameStage::steps(1);
  }
}

// The store opened from the menu, its opening moves finished.
void storeScreen() {
  ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("comm.plist");
  frames->addSpriteFramesWithFile("menu_scene.plist");
  ov::Director::getInstance()->runWithScene(ov::Scene::create());
  bench::GameStage::steps(1);
  StoreScene* store = StoreScene::create();
  store->gotoStore(ENTER_STORE_FROM_MENU);
  ov::Director::getInstance()->pushScene(store);
  bench::GameStage::steps(60);
}

// With OREVAULT_BENCH_SHOTS naming a folder, the frame measured is also saved there as a PNG,
// for people to see what each case draws.
void saveShot(bench::DrawingStage& stage, const std::string& name) {
  const char* folder = std::getenv("OREVAULT_BENCH_SHOTS");
  if (!folder) return;
  stage.renderer().requestScreenshot(std::string(folder) + "/frame_" + name + ".png");
  stage.frame();
}

struct FrameCase {
  const char* name;  // as in the benchmark's name
  void (*prepare)();
};

void BM_Frame(benchmark::State& state, const FrameCase& frameCase) {
  bench::DrawingStage stage;
  if (!stage.ready()) {
    state.SkipWithError("no headless window with a software renderer");
    return;
  }
  frameCase.prepare();
  const int particles = particlesOnStage();

  bench::QuadRecorder recorder;
  ov::Director* director = ov::Director::getInstance();
  director->setRenderer(&recorder);
  director->step(0.0f);
  director->setRenderer(nullptr);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(stage.device(), &width, &height);
  const bench::FloorFrame floor(recorder, height);
  saveShot(stage, frameCase.name);

  std::chrono::duration<double, std::milli> engine{0}, bare{0};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    stage.frame();
    const Clock::time_point drawn = Clock::now();
    floor.draw(stage.device());
    engine += drawn - start;
    bare += Clock::now() - drawn;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engine.count() / frames;
  state.counters["floor_ms"] = bare.count() / frames;
  state.counters["ratio"] = engine.count() / bare.count();
  state.counters["quads"] = recorder.quadCount();
  state.counters["draw_calls"] = stage.renderer().lastFrameStats().drawCalls;
  state.counters["floor_rect_calls"] = floor.rectangleCalls();
  state.counters["floor_geometry_calls"] = floor.geometryCalls();
  state.counters["particles"] = particles;
}

BENCHMARK_CAPTURE(BM_Frame, busiest_level, FrameCase{"busiest_level", busiestLevelWithHooksOut})
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, particles, FrameCase{"particles", levelEndBurstsAtTheirPeak})
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, store, FrameCase{"store", storeScreen})
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond);

}  // namespace
