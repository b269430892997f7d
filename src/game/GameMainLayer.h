// The play field: the players at the top, the level's valuables and animals, live explosions
// and the level start panel. Its per-frame logic applies blasts, drops finished items, takes
// back items a hook let go, loads carts, walks the animals and asks whether the field is empty.
#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace ov {
class Event;
class EventListenerTouchAllAtOnce;
class Touch;
}  // namespace ov

class Animal;
class Bomb;
class ItemCatch;
class Player;
class ValuableThing;
class WQGameStartPanel;

class GameMainLayer : public ov::Layer {
 public:
  // A play field for the game data's mode and level: resets the level data, places the
  // players, lays out the level and starts the start panel.
  static GameMainLayer* create();
  GameMainLayer();
  ~GameMainLayer() override;
  bool init() override;

  // Registers the touch listener and schedules gameLogic every frame.
  void onEnter() override;
  // Unschedules gameLogic and removes the touch listener.
  void onExit() override;
  // Offers the first touch to each player in turn, while the level runs.
  void onTouchesBegan(const std::vector<ov::Touch*>& touches, ov::Event* event);

  // Pauses (resumes) every player, then the layer itself; items and bombs go on animating.
  void pause() override;
  void resume() override;

  // Lays the same level out again with freshly built players.
  void restartLevel();
  // Records the level just reached and lays it out, or leaves for level selection after the
  // last level of a map (unlocking the next map).
  void nextLevel();
  // Rebuilds every player with the equipped vehicle.
  void resetPlayers();
  // True when no valuable and no animal is left and no hook holds anything.
  bool isNoGoods() const;
  // The first animal, then the first valuable, on the field that the rectangle touches.
  ItemCatch* checkItemCollision(const ov::Rect& rect) const;
  // A new explosion at (x, y) with "boom.wav"; a destroying one takes what its blast reaches.
  void addABomb(bool destroying, float x, float y);
  // The bomb prop: the first player holding a load blows it up; false when none holds one.
  bool propBombHandler();

  // What is on the field, for the scene, the tests and the bot.
  const std::vector<ov::RefPtr<Player>>& getPlayers() const { return players; }
  const std::vector<ov::RefPtr<Animal>>& getAnimals() const { return animals; }
  const std::vector<ov::RefPtr<ValuableThing>>& getValuables() const { return valuables; }
  const std::vector<ov::RefPtr<Bomb>>& getBombs() const { return bombs; }
  WQGameStartPanel* getStartPanel() const { return startPanel; }
  bool isLogicRunning() const { return logicRunning; }

 private:
  // One frame of the field's logic; does nothing until the start panel has ended.
  void gameLogic(float dt);
  void initGameLevel();
  void showGameStartPanel();
  void showGameStartPanelEndCallback();
  void createPlayers();
  void applyBombs();
  void updateAnimals(float dt);
  void updateValuables();

  std::vector<ov::RefPtr<Player>> players;
  std::vector<ov::RefPtr<Animal>> animals;
  std::vector<ov::RefPtr<ValuableThing>> valuables;
  std::vector<ov::RefPtr<Bomb>> bombs;
  WQGameStartPanel* startPanel = nullptr;  // a child of the layer
  ov::RefPtr<ov::EventListenerTouchAllAtOnce> touchListener;
  bool logicRunning = false;
};
