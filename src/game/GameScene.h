// The scene a level is played in, and the level controller: every pause, resume, start of the
// level timer, end of a level, restart, step to the next level and exit goes through it. One
// scene lives from level selection until the player leaves for the menu or level selection.
#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Scene.h"
#include "game/GameState.h"
#include "game/field/GameSceneSheets.h"

class GameBottomLayer;
class GameFogLayer;
class GameMainLayer;
class GameTopLayer;
class ItemCatch;

class GameScene : public ov::Scene {
 public:
  // The scene, built (sheets loaded, layers made) and retained by the singleton on first use.
  // Only what makes the level scene calls this: the scene catalogue and the simulator.
  static GameScene* getInstance();
  // The scene if one exists, without building it: what every other caller uses, doing nothing
  // when there is none.
  static GameScene* peekInstance();
  // Drops the singleton's reference; nothing happens when there is no scene.
  static void releaseInstance();

  GameScene();
  // Gives the level's sheets back to the caches, by the mode, map and vehicle of that moment.
  ~GameScene() override;
  bool init() override;

  // Resumes a paused level, runs the level timer from full and marks the level started.
  void startGameTick();
  // Pauses the play field, the bars and (on an active fog level) the fog; once only.
  void gamePause();
  // Resumes the play field, the bars and any fog; only from the paused state.
  void gameResume();
  // Pauses a running level and shows the level end panel (also when already paused).
  void gameOver();
  // Lays the same level out again; the start panel's end starts it.
  void restartGame();
  // Opens the store over the scene; leaving it calls nextLevel().
  void showStoreScene();
  // Moves on to the next level (drawing fog anew), or to level selection after a map's last.
  void nextLevel();
  // Replaces the scene with the main menu (the workshop after a level of the player's own),
  // drops the singleton and notifies the data listeners.
  void backToMenuScene();
  // Replaces the scene with level selection (the workshop after a level of the player's own)
  // and drops the singleton.
  void backToLevelScene();
  // Ends the level when the emptied-field check is armed and nothing is left to catch.
  void checkItemsInGame();
  // Arms the emptied-field check (a hook has come back).
  void gotoCheckGoodsInGameScene();
  // Disarms the emptied-field check (a hook is out looking for a catch).
  void doNotCheckGoodsInGameScene();
  // The first item on the field the rectangle touches (animals first), or null.
  ItemCatch* checkItemCollision(const ov::Rect& rect);
  // An explosion at (x, y); a destroying one takes the items in its reach.
  void addABomb(bool destroying, float x, float y);
  // The bomb prop: blows up the first load a player holds; false when none holds one.
  bool propBombHandler();

  // Whether the level runs or stands still (a panel, the end of the level, a store visit).
  GameState getGameState() const { return gameState; }
  // Whether the current level's timer has been started.
  bool checkIsGameStart() const { return gameStarted; }
  // Whether the emptied-field check is armed.
  bool isCheckingGoods() const { return checkGoods; }

  // The layers of the level; null for one the engine could not make (the fog: none on most
  // levels). The scene's child list owns them.
  GameMainLayer* getMainLayer() const { return mainLayer; }
  GameTopLayer* getTopLayer() const { return topLayer; }
  GameBottomLayer* getBottomLayer() const { return bottomLayer; }
  GameFogLayer* getFogLayer() const { return fogLayer; }

 private:
  // A level of the player's own ends back where it was started from (the workshop): true when
  // that is where this leaves for.
  bool leaveOwnLevel();
  void pauseLayers();
  void resumeLayers();
  void drawFog();

  // Not owned: the scene's child list keeps the layers alive.
  GameSceneSheets::Choice sheets;  // what the scene loaded and gives back
  GameMainLayer* mainLayer = nullptr;
  GameTopLayer* topLayer = nullptr;
  GameBottomLayer* bottomLayer = nullptr;
  GameFogLayer* fogLayer = nullptr;
  GameState gameState = GAME_RUNNING;
  bool gameStarted = false;
  bool checkGoods = false;
};
