// Forwards a player's questions to the game scene, which hands them on to its play field.
#include "game/player/GameSceneField.h"

#include "game/GameScene.h"

GameSceneField& GameSceneField::shared() {
  static GameSceneField field;
  return field;
}

ItemCatch* GameSceneField::checkItemCollision(const ov::Rect& rect) {
  GameScene* level = GameScene::peekInstance();
  return level ? level->checkItemCollision(rect) : nullptr;
}

void GameSceneField::addABomb(bool destroying, float x, float y) {
  if (GameScene* level = GameScene::peekInstance()) level->addABomb(destroying, x, y);
}

void GameSceneField::gotoCheckGoodsInGameScene() {
  if (GameScene* level = GameScene::peekInstance()) level->gotoCheckGoodsInGameScene();
}

void GameSceneField::doNotCheckGoodsInGameScene() {
  if (GameScene* level = GameScene::peekInstance()) level->doNotCheckGoodsInGameScene();
}
