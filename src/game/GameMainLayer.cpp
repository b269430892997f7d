// The play field. Its lists are walked by index and erased in place, because the passes append
// to the lists they walk (chain blasts) and a removal must not skip the next entry.
#include "game/GameMainLayer.h"

#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "game/items/Animal.h"
#include "game/items/BlastPass.h"
#include "game/items/Bomb.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableThing.h"
#include "game/levels/LevelTable.h"
#include "game/panels/WQCreateGamePanel.h"
#include "game/panels/WQGameStartPanel.h"
#include "game/player/Player.h"
#include "game/workshop/LevelInPlay.h"

namespace {

// One item to place, in the same form whether it comes from the player's own level or from the
// built-in table.
struct PlacedItem {
  int code;
  ov::Vec2 at;  // in the design space of the layouts
  bool turned;
};

// The items of the level in play: a level of the player's own, else the built-in slot of the
// current map and level (none past the last).
std::vector<PlacedItem> itemsOfLevel() {
  std::vector<PlacedItem> items;
  // An own level replaces the built-in one entirely, even when it holds no items; the current map
  // and level are then not looked at.
  if (const WorkshopLevel* own = LevelInPlay::current()) {
    for (const WorkshopItem& item : own->items)
      items.push_back({item.code, ov::Vec2(static_cast<float>(item.x), static_cast<float>(item.y)),
                       item.turned});
    return items;
  }
  const GameData* data = GameData::getInstance();
  // Slots run map after map: map 0, level 3 is slot 3, and each further map adds kLevelsPerMap.
  // The range check below must come before the cast to an unsigned index.
  const int slotIndex =
      static_cast<int>(data->currentMap) * kLevelsPerMap + static_cast<int>(data->currentLevel);
  if (slotIndex < 0 || slotIndex >= kLevelSlotCount) return items;
  const LevelTable& table = LevelTable::builtIn();
  const auto slot = static_cast<std::size_t>(slotIndex);
  for (std::size_t i = 0; i < static_cast<std::size_t>(table.levelItemCount[slot]); ++i)
    items.push_back({table.levelItemCode[slot][i], table.levelItemPos[slot][i], false});
  return items;
}

// Players and animals share a layer above valuables, bombs and the divider; the start panel lies
// above them all.
enum FieldZ { Z_VALUABLE = 0, Z_BOMB = 0, Z_DIVIDER = 0, Z_PLAYER = 1, Z_ANIMAL = 1, Z_PANEL = 10 };

// Where the players stand and which part of the window each one's taps come from, as fractions
// of the window: position x, y, then the touch rectangle x, y, w, h.
struct PlayerPlace {
  float x, y;
  float touchX, touchY, touchW, touchH;
};
constexpr PlayerPlace kSinglePlace = {0.5f, 0.835f, 0.0f, 0.0f, 1.0f, 0.75f};
// In a 1024 x 768 window the second player stands at x = 0.7 * 1024 = 716.8 and takes taps from x
// 512, y 0, width 512, height 576: the right half, up to three quarters of the height.
constexpr PlayerPlace kPairPlaces[] = {
    {0.3f, 0.835f, 0.0f, 0.0f, 0.5f, 0.75f},
    {0.7f, 0.835f, 0.5f, 0.0f, 0.5f, 0.75f},
};

// The 1024 x 768 design space of the layouts, stretched to the window on each axis.
constexpr float kLayoutWidthScale = 0.0009765625f;
// Heights are divided by this, while widths are multiplied by the factor above, which is 1 / 1024.
constexpr float kLayoutHeight = 768.0f;

// Takes an entry out of its list and off the field (when it lies there); the local reference
// outlives both.
template <class T>
void dropEntry(std::vector<ov::RefPtr<T>>& list, std::size_t& i, bool takeOffField) {
  const ov::RefPtr<T> entry = list[i];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  if (takeOffField) entry->removeFromParentAndCleanup(true);
  // Steps back so that the loop's ++i lands on the entry that moved into the gap. At index 0 the
  // unsigned value wraps round and the increment brings it back to 0, so this may be called only
  // from a loop that increments next.
  --i;
}

}  // namespace

GameMainLayer* GameMainLayer::create() {
  return ov::create<GameMainLayer>();
}

GameMainLayer::GameMainLayer() = default;
GameMainLayer::~GameMainLayer() = default;

bool GameMainLayer::init() {
  if (!ov::Layer::init()) return false;
  GameData::getInstance()->resetLevelData();
  createPlayers();
  const ov::Size win = ov::Director::getInstance()->getWinSize();
  if (GameData::getInstance()->gameMode == kContestMode) {
    if (ov::Sprite* divider = ov::Sprite::createWithSpriteFrameName("layer_span.png")) {
      divider->setScaleY(0.805f);
      divider->setAnchorPoint({0.5f, 0.0f});
      divider->setPosition(0.5f * win.width, 0.0f);
      addChild(divider, Z_DIVIDER);
    }
  }
  // The panel is built once, hidden, and shown again for each level. It must exist before
  // initGameLevel, which ends by showing it; without a panel the level starts at once.
  startPanel = WQCreateGamePanel::create();
  if (startPanel != nullptr) {
    startPanel->setPosition(0.5f * win.width, win.height);
    startPanel->setVisible(false);
    addChild(startPanel, Z_PANEL);
  }
  initGameLevel();
  return true;
}

void GameMainLayer::createPlayers() {
  GameData* data = GameData::getInstance();
  const ov::Size win = ov::Director::getInstance()->getWinSize();
  // Two players stand on the field in any mode but 0, yet they get a left and a right stand only
  // in contest mode.
  const bool pair = data->gameMode != 0;
  const std::size_t count = pair ? 2 : 1;
  for (std::size_t i = 0; i < count; ++i) {
    Player* player = Player::create();
    if (player == nullptr) continue;
    // The equipped car decides the player's look here and again in resetPlayers.
    player->setPlayerIndex(static_cast<int>(data->equippedCar));
    if (data->gameMode == kContestMode)
      player->setPlayerStandType(i == 0 ? STAND_LEFT : STAND_RIGHT);
    const PlayerPlace& place = pair ? kPairPlaces[i] : kSinglePlace;
    player->setPosition(place.x * win.width, place.y * win.height);
    player->setTouchRect(
        static_cast<int>(place.touchX * win.width), static_cast<int>(place.touchY * win.height),
        static_cast<int>(place.touchW * win.width), static_cast<int>(place.touchH * win.height));
    players.emplace_back(player);
    addChild(player, Z_PLAYER);
  }
}

// The listener and the scheduled logic both capture this layer, so onExit has to undo both.
// Entering again creates a fresh listener.
void GameMainLayer::onEnter() {
  ov::Layer::onEnter();
  touchListener = ov::EventListenerTouchAllAtOnce::create();
  touchListener->onTouchesBegan = [this](const std::vector<ov::Touch*>& touches, ov::Event* event) {
    onTouchesBegan(touches, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener.get(), this);
  schedule([this](float dt) { gameLogic(dt); }, "gameLogic");
}

void GameMainLayer::onExit() {
  unschedule("gameLogic");
  if (touchListener) getEventDispatcher()->removeEventListener(touchListener.get());
  touchListener = nullptr;
  ov::Layer::onExit();
}

void GameMainLayer::onTouchesBegan(const std::vector<ov::Touch*>& touches, ov::Event*) {
  // Taps are ignored until the start panel has finished. Only the first touch of a batch is
  // offered, and the first player to accept it ends the search, so one tap never drives two
  // players.
  if (!logicRunning || touches.empty()) return;
  for (const ov::RefPtr<Player>& player : players) {
    if (player->onTouchHandler(touches.front())) return;
  }
}

// The players are paused one by one as well as the layer; resume must cover the same set, or a
// player would stay frozen.
void GameMainLayer::pause() {
  for (const ov::RefPtr<Player>& player : players) player->pause();
  ov::Layer::pause();
}

void GameMainLayer::resume() {
  for (const ov::RefPtr<Player>& player : players) player->resume();
  ov::Layer::resume();
}

void GameMainLayer::initGameLevel() {
  // Holds back both gameLogic and taps while the field is rebuilt and the start panel runs;
  // showGameStartPanelEndCallback sets it again.
  logicRunning = false;
  for (const ov::RefPtr<Animal>& animal : animals) animal->removeFromParentAndCleanup(true);
  animals.clear();
  for (const ov::RefPtr<ValuableThing>& valuable : valuables)
    valuable->removeFromParentAndCleanup(true);
  valuables.clear();

  const ov::Size win = ov::Director::getInstance()->getWinSize();
  for (const PlacedItem& placed : itemsOfLevel()) {
    ItemCatch* item = nullptr;
    // Codes from kAnimalCodeBase up are animals, indexed from that base, so the base itself is
    // animal 0. Lower codes are the valuables' own indexes. Only animals heed the turned flag.
    if (placed.code >= kAnimalCodeBase) {
      Animal* animal = Animal::create();
      if (animal == nullptr) continue;
      animal->setIndex(placed.code - kAnimalCodeBase);
      if (placed.turned) animal->faceRight();
      animals.emplace_back(animal);
      addChild(animal, Z_ANIMAL);
      item = animal;
    } else {
      ValuableThing* valuable = ValuableThing::create();
      if (valuable == nullptr) continue;
      valuable->setIndex(placed.code);
      valuables.emplace_back(valuable);
      addChild(valuable, Z_VALUABLE);
      item = valuable;
    }
    // Stretches the design position on each axis: in a 1280 x 720 window (512, 384) lands at 512 *
    // 1280 / 1024 = 640 and 384 * 720 / 768 = 360.
    item->setPosition(placed.at.x * win.width * kLayoutWidthScale,
                      placed.at.y * win.height / kLayoutHeight);
  }
  showGameStartPanel();
}

void GameMainLayer::showGameStartPanel() {
  if (startPanel == nullptr) {
    showGameStartPanelEndCallback();
    return;
  }
  const ov::Size win = ov::Director::getInstance()->getWinSize();
  // A restart may come while the panel is still moving. Without this the earlier sequence would
  // also reach its callback and start the logic before the new one is through.
  startPanel->stopAllActions();
  startPanel->setVisible(true);
  startPanel->setArgs();
  // Puts the panel back at its starting place before its action runs again.
  startPanel->setPosition(0.5f * win.width, win.height);
  startPanel->runAction(ov::Sequence::create(
      startPanel->getAction(), ov::CallFunc::create([this] { showGameStartPanelEndCallback(); })));
}

// Reached from the end of the panel's sequence, or directly when there is no panel. The scene may
// already be gone, hence the null check.
void GameMainLayer::showGameStartPanelEndCallback() {
  if (startPanel != nullptr) startPanel->setVisible(false);
  if (GameScene* scene = GameScene::peekInstance()) scene->startGameTick();
  const GameData* data = GameData::getInstance();
  // Teaching is shown outside contest mode, and only if a function for it has been installed.
  if (data->needTeaching && data->gameMode != kContestMode && LevelPanels::installed().showTeaching)
    LevelPanels::installed().showTeaching();
  logicRunning = true;
}

void GameMainLayer::gameLogic(float dt) {
  if (!logicRunning) return;
  // The order matters: blasts run first and carts load during the animal pass, so entries either
  // of them marks as removed can leave the lists in the same frame, before the scene checks what
  // is left.
  applyBombs();
  updateAnimals(dt);
  updateValuables();
  // The scene the field belongs to; once it has been let go (on its way off the stage) no new
  // one may be built from here.
  if (GameScene* scene = GameScene::peekInstance()) scene->checkItemsInGame();
}

void GameMainLayer::applyBombs() {
  // The callback appends to the bomb list while the pass walks it, which may move the list's
  // storage; the pass must not keep an iterator or element reference across that call.
  BlastPass::run(bombs, valuables, animals,
                 [this](bool destroying, float x, float y) { addABomb(destroying, x, y); });
}

void GameMainLayer::updateAnimals(float dt) {
  for (std::size_t i = 0; i < animals.size(); ++i) {
    Animal* animal = animals[i].get();
    if (animal->removed) {
      dropEntry(animals, i, !animal->onMap);
      continue;
    }
    if (animal->backToMap && animal->onMap) {
      // The flag is a one-time request: clearing it keeps the next frame from adding the animal to
      // the field a second time.
      animal->backToMap = false;
      addChild(animal, Z_ANIMAL);
      animal->setAnimalState(ANIMAL_WALK);
    } else if (animal->kind == ANIMAL_CART && !animal->isFull()) {
      // A cart coming back to the field in this frame takes the branch above, so it loads again
      // from the next frame on.
      animal->loadTouchingValuables(valuables);
    }
    // Runs for each animal still listed, whether it is on the map or not.
    animal->move(dt);
  }
}

void GameMainLayer::updateValuables() {
  for (std::size_t i = 0; i < valuables.size(); ++i) {
    ValuableThing* valuable = valuables[i].get();
    if (valuable->removed) {
      dropEntry(valuables, i, !valuable->onMap);
    } else if (valuable->backToMap && valuable->onMap) {
      // Cleared for the same reason as for animals; a valuable has no walking state to restore.
      valuable->backToMap = false;
      addChild(valuable, Z_VALUABLE);
    }
  }
}

// Finds the first item on the map that the rectangle touches. Animals are asked before valuables,
// so an animal wins where both overlap. The rectangle is cut to whole numbers, 10.9 becoming 10.
// The result is null when nothing is hit, and otherwise still belongs to its list.
ItemCatch* GameMainLayer::checkItemCollision(const ov::Rect& rect) const {
  const int x = static_cast<int>(rect.origin.x);
  const int y = static_cast<int>(rect.origin.y);
  const int w = static_cast<int>(rect.size.width);
  const int h = static_cast<int>(rect.size.height);
  for (const ov::RefPtr<Animal>& animal : animals) {
    if (animal->onMap && animal->checkCollision(x, y, w, h)) return animal.get();
  }
  for (const ov::RefPtr<ValuableThing>& valuable : valuables) {
    if (valuable->onMap && valuable->checkCollision(x, y, w, h)) return valuable.get();
  }
  return nullptr;
}

void GameMainLayer::addABomb(bool destroying, float x, float y) {
  // The sound plays even if no bomb can be created.
  GameData::getInstance()->playSoundEffect("boom.wav");
  Bomb* bomb = Bomb::create();
  if (bomb == nullptr) return;
  bomb->setType(destroying);
  bomb->setPosition(x, y);
  bombs.emplace_back(bomb);
  addChild(bomb, Z_BOMB);
}

// Stops at the first player whose catch was fired, so one use of the prop spends itself on one
// player. False means no player had anything to fire.
bool GameMainLayer::propBombHandler() {
  bool fired = false;
  for (const ov::RefPtr<Player>& player : players) {
    fired = player->fireCatchedItem();
    if (fired) break;
  }
  return fired;
}

// Empty lists are not enough: a hook that is not clear keeps the level from counting as empty.
// Bombs still on the field are not considered.
bool GameMainLayer::isNoGoods() const {
  if (!valuables.empty() || !animals.empty()) return false;
  for (const ov::RefPtr<Player>& player : players) {
    if (!player->isHookClear()) return false;
  }
  return true;
}

// Applies the car equipped now, which may differ from the one the players were created with.
void GameMainLayer::resetPlayers() {
  const int vehicle = static_cast<int>(GameData::getInstance()->equippedCar);
  for (const ov::RefPtr<Player>& player : players) player->setPlayerIndex(vehicle);
}

void GameMainLayer::restartLevel() {
  resetPlayers();
  initGameLevel();
}

void GameMainLayer::nextLevel() {
  GameData* data = GameData::getInstance();
  // Map and level are copied before openLevel, so the decisions below rest on the level that was
  // in play, whatever the calls change in the game data.
  const int map = static_cast<int>(data->currentMap);
  const int level = static_cast<int>(data->currentLevel);
  data->openLevel(map, level);
  data->dataChanged();
  if (level >= kLevelsPerMap) {
    if (map <= 2) {
      data->chooseMap(map + 1);
      data->openMap(map + 1);
    }
    // Leaving for the level scene ends here; the field is not rebuilt on this path.
    if (GameScene* scene = GameScene::peekInstance()) scene->backToLevelScene();
    return;
  }
  resetPlayers();
  initGameLevel();
}
