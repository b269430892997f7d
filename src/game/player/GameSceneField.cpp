// Forwards a player's questions to the game scene, which hands them on to its play field.
#include "game/player/GameSceneField.h"

#include "game/GameScene.h"

GameSceneField& GameSceneField::shared() {
  static GameSceneField field;
  return field;
}

ItemCatch* GameSceneField::checkItemCollision(const ov::Rect& rect) {
  return GameScene::getInstance()->checkItemCollision(rect);
}

void GameSceneField::addABomb(bool destroying, float x, float y) {
  GameScene::getInstance()->addABomb(destroying, x, y);
}

void GameSceneField::gotoCheckGoodsInGameScene() {
  GameScene::getInstance()->gotoCheckGoodsInGameScene();
}

void GameSceneField::doNotCheckGoodsInGameScene() {
  GameScene::getInstance()->doNotCheckGoodsInGameScene();
}
