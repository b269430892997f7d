// The level controller. The layers own what they show; this file fixes which of their
// operations run, when, and in which order, so every panel drives a level the same way.
#include "game/GameScene.h"

#include "data/GameData.h"
#include "engine/base/RefPtr.h"
#include "game/GameBackgroundLayer.h"
#include "game/LevelPanels.h"
#include "game/SceneRouter.h"
#include "game/field/GameSceneSheets.h"

namespace {

// The singleton's own reference; empty at start and between two scenes.
ov::RefPtr<GameScene>& singleton() {
  static ov::RefPtr<GameScene> scene;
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
  if (!singleton()) singleton() = ov::create<GameScene>();
  return singleton().get();
}

GameScene* GameScene::peekInstance() {
  return singleton().get();
}

void GameScene::releaseInstance() {
  singleton() = nullptr;
}

GameScene::GameScene() {
  GameSceneSheets::load(currentChoice());
}

GameScene::~GameScene() {
  GameSceneSheets::release(currentChoice());
}

bool GameScene::init() {
  if (!ov::Scene::init()) return false;
  GameData::getInstance()->playSoundBG("game_background.mp3");
  if (GameBackgroundLayer* background = GameBackgroundLayer::create()) addChild(background, -1);
  return true;
}

void GameScene::pauseLayers() {
  gameState = GAME_PAUSED;
}

void GameScene::resumeLayers() {
  gameState = GAME_RUNNING;
}

void GameScene::startGameTick() {
  if (gameState == GAME_PAUSED) resumeLayers();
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
}

void GameScene::showStoreScene() {
  SceneRouter::pushStore(ENTER_STORE_FROM_GAME);
}

void GameScene::drawFog() {}

void GameScene::nextLevel() {
  GameData* data = GameData::getInstance();
  data->currentLevel += 1;
  data->resetLevelData();
  gameStarted = false;
  drawFog();
}

void GameScene::backToMenuScene() {
  SceneRouter::replaceWith(Screen::Menu);
  releaseInstance();
  GameData::getInstance()->dataChanged();
}

void GameScene::backToLevelScene() {
  SceneRouter::replaceWith(Screen::Level);
  releaseInstance();
}

void GameScene::checkItemsInGame() {}

void GameScene::gotoCheckGoodsInGameScene() {
  checkGoods = true;
}

void GameScene::doNotCheckGoodsInGameScene() {
  checkGoods = false;
}

ItemCatch* GameScene::checkItemCollision(const ov::Rect&) {
  return nullptr;
}

void GameScene::addABomb(bool, float, float) {}

bool GameScene::propBombHandler() {
  return false;
}
