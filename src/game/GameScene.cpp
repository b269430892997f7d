// The level controller. The layers own what they show; this file fixes which of their
// operations run, when, and in which order, so every panel drives a level the same way.
#include "game/GameScene.h"

#include <array>

#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/base/InstanceSlot.h"
#include "engine/scene/Director.h"
#include "game/GameBackgroundLayer.h"
#include "game/GameMainLayer.h"
#include "game/LevelPanels.h"
#include "game/SceneRouter.h"
#include "game/bars/GameBottomLayer.h"
#include "game/bars/GameTopLayer.h"
#include "game/field/GameSceneSheets.h"
#include "game/fog/GameFogLayer.h"
#include "game/workshop/LevelInPlay.h"
#include "lib/random/GameRandom.h"
#include "ops/WQBtnAdNode.h"

namespace {

// Out of 23, the chance of fog on a level from the seventh on, per map.
constexpr std::array<int, 4> fogChanceByMap = {7, 7, 4, 11};
constexpr int kFirstFogLevel = 6;

enum SceneZ {
  Z_BACKGROUND = -1,
  Z_TOP_BAR = 0,
  Z_FIELD = 1,
  Z_FOG = 1,
  Z_BOTTOM_BAR = 2,
  Z_AD_BUTTON = 10
};

// The house-ad button sits in the lower left corner, clear of the prop buttons.
constexpr ov::Vec2 kAdButtonAt = {0.05f, 0.09f};

// The singleton's own reference lives in the slot; empty at start and between two scenes.
using SceneSlot = ov::InstanceSlot<GameScene>;

GameScene* makeRetainedScene() {
  GameScene* scene = ov::create<GameScene>();
  if (scene) scene->retain();
  return scene;
}

GameSceneSheets::Choice currentChoice() {
  const GameData* data = GameData::getInstance();
  return {.gameMode = data->gameMode,
          .map = static_cast<int>(data->currentMap),
          .vehicle = static_cast<int>(data->equippedCar)};
}

}  // namespace

GameScene* GameScene::getInstance() {
  return SceneSlot::get(&makeRetainedScene);
}

GameScene* GameScene::peekInstance() {
  return SceneSlot::peek();
}

void GameScene::releaseInstance() {
  SceneSlot::reset();
}

GameScene::GameScene() : sheets(currentChoice()) {
  GameSceneSheets::load(sheets);
}

// The sheets loaded at the start: a level of the player's own gives its map back before the
// scene goes.
GameScene::~GameScene() {
  GameSceneSheets::release(sheets);
}

bool GameScene::init() {
  if (!ov::Scene::init()) return false;
  const ov::Size win = ov::Director::getInstance()->getWinSize();
  GameData::getInstance()->playSoundBG("game_background.mp3");
  if (GameBackgroundLayer* background = GameBackgroundLayer::create())
    addChild(background, Z_BACKGROUND);

  topLayer = GameTopLayer::create();
  if (topLayer != nullptr) {
    // The bar drops in from above and springs into its resting place.
    const float drop = static_cast<float>(static_cast<int>(win.height / 10.0f));
    topLayer->setPosition(0.0f, drop);
    topLayer->runAction(ov::EaseElasticOut::create(ov::MoveBy::create(3.0f, {0.0f, -drop}), 0.3f));
    addChild(topLayer, Z_TOP_BAR);
  }
  bottomLayer = GameBottomLayer::create();
  if (bottomLayer != nullptr) addChild(bottomLayer, Z_BOTTOM_BAR);
  mainLayer = GameMainLayer::create();
  if (mainLayer != nullptr) addChild(mainLayer, Z_FIELD);
  if (WQBtnAdNode* adButton = WQBtnAdNode::create()) {
    adButton->setPosition(kAdButtonAt.x * win.width, kAdButtonAt.y * win.height);
    addChild(adButton, Z_AD_BUTTON);
    adButton->updateBtnNode();
  }
  return true;
}

void GameScene::pauseLayers() {
  if (mainLayer != nullptr) mainLayer->pause();
  if (topLayer != nullptr) topLayer->pause();
  if (bottomLayer != nullptr) bottomLayer->pause();
  if (fogLayer != nullptr && GameData::getInstance()->fogActive) fogLayer->pause();
  gameState = GAME_PAUSED;
}

void GameScene::resumeLayers() {
  if (mainLayer != nullptr) mainLayer->resume();
  if (topLayer != nullptr) topLayer->resume();
  if (bottomLayer != nullptr) bottomLayer->resume();
  if (fogLayer != nullptr) fogLayer->resume();
  gameState = GAME_RUNNING;
}

void GameScene::startGameTick() {
  if (gameState == GAME_PAUSED) resumeLayers();
  if (topLayer != nullptr) topLayer->startProgress();
  gameStarted = true;
}

void GameScene::gamePause() {
  if (gameState == GAME_RUNNING) pauseLayers();
}

void GameScene::gameResume() {
  if (gameState == GAME_PAUSED) resumeLayers();
}

void GameScene::gameOver() {
  if (gameState == GAME_RUNNING) pauseLayers();
  if (LevelPanels::installed().showLevelEnd) LevelPanels::installed().showLevelEnd();
}

void GameScene::restartGame() {
  GameData::getInstance()->resetLevelData();
  gameStarted = false;
  if (topLayer != nullptr) topLayer->resetLayer();
  if (bottomLayer != nullptr) bottomLayer->resetLayer();
  if (fogLayer != nullptr) fogLayer->restart();
  if (mainLayer != nullptr) mainLayer->restartLevel();
}

void GameScene::showStoreScene() {
  SceneRouter::pushStore(ENTER_STORE_FROM_GAME);
}

void GameScene::drawFog() {
  GameData* data = GameData::getInstance();
  // The draw reads the random source as the game always has: a fraction of 2^31 scaled to 0-99,
  // folded onto 23 levels.
  const int percent =
      static_cast<int>(static_cast<float>(GameRandom::rand()) * 4.656613e-10 * 100.0);
  const int k = percent % 23;
  const int map = static_cast<int>(data->currentMap);
  if (map < 0 || map >= static_cast<int>(fogChanceByMap.size())) return;
  if (k >= fogChanceByMap[static_cast<std::size_t>(map)] ||
      static_cast<int>(data->currentLevel) < kFirstFogLevel)
    return;
  fogLayer = GameFogLayer::create();
  if (fogLayer == nullptr) return;
  addChild(fogLayer, Z_FOG);
  data->fogActive = true;
}

void GameScene::nextLevel() {
  GameData* data = GameData::getInstance();
  data->advanceLevel();
  data->resetLevelData();
  gameStarted = false;
  if (topLayer != nullptr) topLayer->resetLayer();
  if (bottomLayer != nullptr) bottomLayer->resetLayer();
  if (fogLayer != nullptr) {
    removeChild(fogLayer, true);
    fogLayer = nullptr;
  }
  drawFog();
  if (mainLayer != nullptr) mainLayer->nextLevel();
}

bool GameScene::leaveOwnLevel() {
  if (LevelInPlay::current() == nullptr) return false;
  const Screen back = LevelInPlay::backScreen();
  LevelInPlay::end();
  SceneRouter::replaceWith(back);
  releaseInstance();
  return true;
}

void GameScene::backToMenuScene() {
  if (leaveOwnLevel()) return;
  SceneRouter::replaceWith(Screen::Menu);
  releaseInstance();
  GameData::getInstance()->dataChanged();
}

void GameScene::backToLevelScene() {
  if (leaveOwnLevel()) return;
  SceneRouter::replaceWith(Screen::Level);
  releaseInstance();
}

void GameScene::checkItemsInGame() {
  if (checkGoods && mainLayer != nullptr && mainLayer->isNoGoods()) gameOver();
}

void GameScene::gotoCheckGoodsInGameScene() {
  checkGoods = true;
}

void GameScene::doNotCheckGoodsInGameScene() {
  checkGoods = false;
}

ItemCatch* GameScene::checkItemCollision(const ov::Rect& rect) {
  return mainLayer != nullptr ? mainLayer->checkItemCollision(rect) : nullptr;
}

void GameScene::addABomb(bool destroying, float x, float y) {
  if (mainLayer != nullptr) mainLayer->addABomb(destroying, x, y);
}

bool GameScene::propBombHandler() {
  return mainLayer != nullptr && mainLayer->propBombHandler();
}
