// Only what is on the screen goes into the view: positions, sizes and kinds, the claws' angles.
// A valuable is judged by its looks; an animal's kind tells its worth, and a cart shows its load.
// Nothing about random draws still to come, nothing under the fog.
#include "game/sim/FieldObserver.h"

#include "data/GameData.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/GameMainLayer.h"
#include "game/GameScene.h"
#include "game/bars/GameBottomLayer.h"
#include "game/bars/GameTopLayer.h"
#include "game/bars/PropButton.h"
#include "game/fog/GameFogLayer.h"
#include "game/hook/Hook.h"
#include "game/items/Animal.h"
#include "game/items/AnimalState.h"
#include "game/items/AnimalTypes.h"
#include "game/items/ValuableThing.h"
#include "game/player/Player.h"
#include "game/player/PlayerVehicles.h"

namespace {

// A fog bank hides what lies within this share of its picture's half width and half height: its
// soft rim lets the field show through.
constexpr float kFogCover = 0.8f;

// A walker's pace as a player reads it: about that of every animal of the game.
float typicalPace() {
  float sum = 0.0f;
  for (const AnimalType& type : kAnimalTypes) sum += static_cast<float>(type.speed);
  return sum / static_cast<float>(kAnimalTypes.size());
}

SeenItem seen(const ItemCatch& item, const ItemLooks& looks) {
  SeenItem view;
  view.kind = item.kind;
  view.position = item.getPosition();
  view.size = item.getSpriteContentSize();
  if (item.kind >= ANIMAL_PLAIN) {
    view.value = static_cast<float>(item.value);
    view.weight = static_cast<float>(item.weight);
  } else {
    const ItemLooks::Guess guess = looks.guess(item.kind, view.size);
    view.value = guess.value;
    view.weight = guess.weight;
  }
  return view;
}

bool underFog(const GameScene& scene, const ov::Vec2& at) {
  const GameFogLayer* fog = scene.getFogLayer();
  if (fog == nullptr) return false;
  for (const ov::RefPtr<ov::Sprite>& bank : fog->getFogSprites()) {
    const ov::Rect box = bank->getBoundingBox();
    const ov::Vec2 low = fog->convertToWorldSpace({box.minX(), box.minY()});
    const ov::Vec2 high = fog->convertToWorldSpace({box.maxX(), box.maxY()});
    const float rx = 0.5f * kFogCover * (high.x - low.x), ry = 0.5f * kFogCover * (high.y - low.y);
    if (rx <= 0.0f || ry <= 0.0f) continue;
    const float dx = (at.x - 0.5f * (low.x + high.x)) / rx;
    const float dy = (at.y - 0.5f * (low.y + high.y)) / ry;
    if (dx * dx + dy * dy < 1.0f) return true;
  }
  return false;
}

SeenHook seen(const Hook& hook, const ItemLooks& looks) {
  SeenHook view;
  view.origin = hook.convertToWorldSpace({0.0f, 0.0f});
  view.angle = hook.getAngle();
  view.swingForward = hook.isSwingForward();
  view.state = hook.getHookState();
  view.length = hook.getLength();
  view.restLength = hook.getRestLength();
  view.maxLength = hook.getMaxLength();
  view.powerRate = hook.getPowerRate();
  view.canRecall = hook.getCanRecall();
  view.breaksBaffle = hook.getBreaksBaffle();
  if (const ov::Sprite* claw = hook.getClaw()) view.claw = claw->getContentSize();
  if (const ItemCatch* load = hook.getCatchedItem()) {
    view.holding = true;
    view.load = seen(*load, looks);
  }
  return view;
}

}  // namespace

FieldView FieldObserver::look(const GameScene& scene) {
  FieldView view;
  const GameMainLayer* field = scene.getMainLayer();
  if (field == nullptr) return view;
  const GameData* data = GameData::getInstance();
  if (!looks_)
    looks_ = ItemLooks::learn(static_cast<int>(data->currentMap),
                              playerVehicle(static_cast<int>(data->equippedCar)).stonesToValuables);
  view.window = ov::Director::getInstance()->getWinSize();
  view.gameMode = data->gameMode;
  view.map = static_cast<int>(data->currentMap);
  view.vehicle = static_cast<int>(data->equippedCar);
  view.valueRate = data->valueRate;
  view.luckyBag = data->luckyBag;
  view.running = field->isLogicRunning() && scene.getGameState() == GAME_RUNNING;
  static const float pace = typicalPace();
  for (const ov::RefPtr<Animal>& animal : field->getAnimals()) {
    if (!animal->onMap || animal->removed || underFog(scene, animal->getPosition())) continue;
    SeenItem item = seen(*animal, *looks_);
    if (animal->getAnimalState() == ANIMAL_WALK)
      item.velocityX = -static_cast<float>(animal->getDirection()) * pace;
    view.items.push_back(item);
  }
  for (const ov::RefPtr<ValuableThing>& valuable : field->getValuables()) {
    if (!valuable->onMap || valuable->removed || underFog(scene, valuable->getPosition())) continue;
    view.items.push_back(seen(*valuable, *looks_));
  }
  view.money = static_cast<int>(data->roundMoney);
  view.target = static_cast<int>(data->targetMoney);
  if (const GameTopLayer* top = scene.getTopLayer(); top != nullptr && top->getLevelTimer())
    view.timeShare = top->getLevelTimer()->getPercentage() / 100.0f;
  if (const GameBottomLayer* bottom = scene.getBottomLayer()) {
    for (int i = 0; i < kPropCount; ++i) {
      const PropButton* button = bottom->getPropButton(i);
      if (button == nullptr || button->getParent() == nullptr) continue;
      view.props.push_back({.index = i,
                            .at = button->getParent()->convertToWorldSpace(button->getPosition()),
                            .usable = !button->isDisabled() && !button->isActive()});
    }
  }
  for (const ov::RefPtr<Player>& player : field->getPlayers()) {
    SeenPlayer seenPlayer;
    seenPlayer.touchRect = player->getTouchRect();
    for (const ov::RefPtr<Hook>& hook : player->getHooks())
      seenPlayer.hooks.push_back(seen(*hook, *looks_));
    view.players.push_back(seenPlayer);
  }
  return view;
}
