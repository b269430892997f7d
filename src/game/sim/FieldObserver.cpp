// Only what is on the screen goes into the view: positions, sizes, the values the items are
// known to be worth, the claws' angles. Nothing about random draws still to come.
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
#include "game/hook/Hook.h"
#include "game/items/Animal.h"
#include "game/items/AnimalState.h"
#include "game/items/ValuableThing.h"
#include "game/player/Player.h"

namespace {

SeenItem seen(const ItemCatch& item) {
  SeenItem view;
  view.kind = item.kind;
  view.code = item.index;
  view.value = item.value;
  view.weight = item.weight;
  view.position = item.getPosition();
  view.size = item.getSpriteContentSize();
  return view;
}

SeenHook seen(const Hook& hook) {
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
    view.load = seen(*load);
  }
  return view;
}

}  // namespace

FieldView FieldObserver::look(const GameScene& scene) {
  FieldView view;
  const GameMainLayer* field = scene.getMainLayer();
  if (field == nullptr) return view;
  const GameData* data = GameData::getInstance();
  view.window = ov::Director::getInstance()->getWinSize();
  view.gameMode = data->gameMode;
  view.map = static_cast<int>(data->currentMap);
  view.vehicle = static_cast<int>(data->equippedCar);
  view.valueRate = data->valueRate;
  view.luckyBag = data->luckyBag;
  view.running = field->isLogicRunning() && scene.getGameState() == GAME_RUNNING;
  for (const ov::RefPtr<Animal>& animal : field->getAnimals()) {
    if (!animal->onMap || animal->removed) continue;
    SeenItem item = seen(*animal);
    if (animal->getAnimalState() == ANIMAL_WALK)
      item.velocityX = -static_cast<float>(animal->getDirection()) * animal->getSpeed();
    view.items.push_back(item);
  }
  for (const ov::RefPtr<ValuableThing>& valuable : field->getValuables()) {
    if (!valuable->onMap || valuable->removed) continue;
    view.items.push_back(seen(*valuable));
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
    for (const ov::RefPtr<Hook>& hook : player->getHooks()) seenPlayer.hooks.push_back(seen(*hook));
    view.players.push_back(seenPlayer);
  }
  return view;
}
