// Every case starts from an empty stage (the caller's GameStage) and leaves the director at the
// moment measured, with no renderer attached.
#include "FrameCases.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "QuadRecorder.h"
#include "app/StoreScene.h"
#include "app/WorkshopEditorScene.h"
#include "data/GameData.h"
#include "desktop/DesktopJudge.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "game/GameMainLayer.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "game/hook/Hook.h"
#include "game/hook/HookState.h"
#include "game/player/Player.h"
#include "game/sim/FieldObserver.h"
#include "lib/random/GameRandom.h"
#include "ui/panels/GameoverLayer.h"
#include "ui/workshop/WorkshopDesk.h"

namespace bench {
namespace {

constexpr int kCoopMode = 1;
// Slot 74 (map 3, level 5) has the most items of all levels: 24, all of them diamonds.
constexpr int kBusiestMap = 3;
constexpr int kBusiestLevel = 5;
// A claw this far out has left the vehicles' area and crosses the field.
constexpr float kHookOutLength = 150.0f;
// Far above any level's target: the level end panel pays and bursts.
constexpr unsigned kWinningMoney = 100000;
// The first map's most precious gold, for a level of the editor.
constexpr int kEditorGold = 25;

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
  for (int i = 0; i < 10 * 60 && !scene->checkIsGameStart(); ++i) GameStage::steps(1);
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
    GameStage::steps(1);
  }
}

void collectSparkTextures(const ov::Node& node, std::vector<const ov::Texture*>& textures) {
  if (const auto* system = dynamic_cast<const ov::ParticleSystemQuad*>(&node)) {
    textures.push_back(system->getTexture());
  }
  for (const ov::Node* child : node.getChildren()) collectSparkTextures(*child, textures);
}

}  // namespace

int sparksOnScreen() {
  const ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  if (!scene) return 0;
  std::vector<const ov::Texture*> textures;
  collectSparkTextures(*scene, textures);
  QuadRecorder recorder;
  ov::Director* director = ov::Director::getInstance();
  ov::Renderer* drawing = director->getRenderer();
  director->setRenderer(&recorder);
  director->step(0.0f);
  director->setRenderer(drawing);
  const ov::Size screen = director->getWinSize();
  int count = 0;
  for (const RecordedGeometry& piece : recorder.geometry()) {
    if (piece.vertices.size() != 4 || std::ranges::find(textures, piece.texture) == textures.end())
      continue;
    const ov::Vec2 centre = (piece.vertices[0].position + piece.vertices[3].position) * 0.5f;
    count += centre.x >= 0 && centre.y >= 0 && centre.x < screen.width && centre.y < screen.height
                 ? 1
                 : 0;
  }
  return count;
}

namespace {

// A won level's end panel at the frame its bursts show the most sparks on screen (the panel
// slides in from above, so the most sparks in all come before the most in sight).
void levelEndBurstsAtTheirPeak() {
  ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist");
  GameScene* level = enterLevel(0, 0, 0);
  GameData::getInstance()->roundMoney = kWinningMoney;
  level->gamePause();
  GameoverLayer::create()->showPanel();
  constexpr int kLook = 150;
  int best = -1, bestFrame = 0;
  for (int frame = 0; frame < kLook; ++frame) {
    const int sparks = sparksOnScreen();
    if (sparks > best) {
      best = sparks;
      bestFrame = frame;
    }
    GameStage::steps(1);
  }
  // Again from the start, to stop at that frame: the bursts are the same every time.
  GameStage::releaseGame();
  ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist");
  level = enterLevel(0, 0, 0);
  GameData::getInstance()->roundMoney = kWinningMoney;
  level->gamePause();
  GameoverLayer::create()->showPanel();
  GameStage::steps(bestFrame);
}

// The store opened from the menu, its opening moves finished.
void storeScreen() {
  ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("comm.plist");
  frames->addSpriteFramesWithFile("menu_scene.plist");
  ov::Director::getInstance()->runWithScene(ov::Scene::create());
  GameStage::steps(1);
  StoreScene* store = StoreScene::create();
  store->gotoStore(ENTER_STORE_FROM_MENU);
  ov::Director::getInstance()->pushScene(store);
  GameStage::steps(60);
}

// The workshop's editor over a level that keeps the rules, while its judge plays the level in
// the game program of the same build, beside the window: the frames must not feel it.
void editorWhileJudging() {
  const std::string program = ov::FileUtils::executableDirectory() + "../orevault";
  LevelJudge::install([program] { return std::make_unique<DesktopJudge>(program, ""); });
  ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist");
  WorkshopDesk* desk = WorkshopDesk::getInstance();
  desk->openNew(0);
  for (int i = 0; i < 8; ++i)
    desk->editor()->place(kEditorGold, {160.0f + 100.0f * static_cast<float>(i), 200.0f});
  ov::Director::getInstance()->runWithScene(WorkshopEditorScene::create());
  // The judge starts once the level has rested a moment.
  GameStage::steps(60);
}

}  // namespace

const FrameCase kFrameCases[4] = {
    {"busiest_level", busiestLevelWithHooksOut},
    {"particles", levelEndBurstsAtTheirPeak},
    {"store", storeScreen},
    {"editor", editorWhileJudging},
};

}  // namespace bench
