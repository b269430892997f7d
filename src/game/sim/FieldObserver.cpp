// Only what is on the screen goes into the view: positions, sizes and kinds, the claws' angles.
// A valuable is judged by its looks; an animal's kind tells its worth, and a cart shows its load.
// Nothing about random draws still to come, nothing the drawn fog veils beyond recognition.
#include "game/sim/FieldObserver.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/GameMainLayer.h"
#include "game/GameScene.h"
#include "game/bars/GameBottomLayer.h"
#include "game/bars/GameTopLayer.h"
#include "game/bars/PropButton.h"
#include "game/fog/FogVeil.h"
#include "game/fog/GameFogLayer.h"
#include "game/hook/Hook.h"
#include "game/items/Animal.h"
#include "game/items/AnimalState.h"
#include "game/items/AnimalTypes.h"
#include "game/items/ValuableThing.h"
#include "game/player/Player.h"
#include "game/player/PlayerVehicles.h"

namespace {

// The unseen part of the field is told on a grid of this step (points).
constexpr float kUnseenStep = 32.0f;

// A walker's pace as a player reads it: about that of every animal of the game.
float typicalPace() {
  // The plain mean over the table's rows, each type counting once however many of it walk in the
  // level. Slow and fast animals thus get the same pace in the view.
  float sum = 0.0f;
  for (const AnimalType& type : kAnimalTypes) sum += static_cast<float>(type.speed);
  return sum / static_cast<float>(kAnimalTypes.size());
}

// Kinds from ANIMAL_PLAIN up carry their exact figures; lower kinds get the average of their
// look-alikes. The size must be filled in first, because the guess picks its size class from it.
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

// The window box of an item's picture.
ov::Rect pictureBox(const ItemCatch& item) {
  // The rectangle starts in the picture's own coordinates, so the transform brings in the position
  // and scale of the picture and of the nodes above it. The fog is tested in window points.
  const ov::Sprite* picture = item.getSprite();
  return picture->getNodeToWorldTransform().applyToRect({{0, 0}, picture->getContentSize()});
}

// Copies the hook's state for one frame. The origin is converted to world points so that it can be
// compared with the window's edges. With no claw picture the claw size stays zero, and with an
// empty claw `holding` stays false and `load` keeps its defaults.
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
  // The default view has `running` false and no players or items.
  if (field == nullptr) return view;
  const GameData* data = GameData::getInstance();
  // Learned once and then kept, so one observer serves one map and one vehicle.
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
  const FogVeil::Frame fog = fogNow(scene);
  // With no fog the test stops at the first condition and no picture box is computed.
  auto hidden = [&fog](const ItemCatch& item) {
    return !fog.empty() && fog.coverOf(pictureBox(item)) >= FogVeil::kHides;
  };
  static const float pace = typicalPace();
  for (const ov::RefPtr<Animal>& animal : field->getAnimals()) {
    if (!animal->onMap || animal->removed || hidden(*animal)) continue;
    SeenItem item = seen(*animal, *looks_);
    // The sign is turned: a direction of 1 gives a negative velocityX, a walk to the left. An
    // animal in any other state keeps 0 and is taken to lie still.
    if (animal->getAnimalState() == ANIMAL_WALK)
      item.velocityX = -static_cast<float>(animal->getDirection()) * pace;
    view.items.push_back(item);
  }
  for (const ov::RefPtr<ValuableThing>& valuable : field->getValuables()) {
    if (!valuable->onMap || valuable->removed || hidden(*valuable)) continue;
    view.items.push_back(seen(*valuable, *looks_));
  }
  view.money = static_cast<int>(data->roundMoney);
  view.target = static_cast<int>(data->targetMoney);
  // The timer's percentage becomes a share, 45 giving 0.45. Without a top bar or timer the share
  // stays at 1, a full bar.
  if (const GameTopLayer* top = scene.getTopLayer(); top != nullptr && top->getLevelTimer())
    view.timeShare = top->getLevelTimer()->getPercentage() / 100.0f;
  if (const GameBottomLayer* bottom = scene.getBottomLayer()) {
    for (int i = 0; i < kPropCount; ++i) {
      const PropButton* button = bottom->getPropButton(i);
      // The button's position is relative to its parent, which is needed below to convert it to
      // world points.
      if (button == nullptr || button->getParent() == nullptr) continue;
      view.props.push_back({.index = i,
                            .at = button->getParent()->convertToWorldSpace(button->getPosition()),
                            .usable = !button->isDisabled() && !button->isActive()});
    }
  }
  // Players keep the field's order, since a bot's `playerIndex` picks from this list.
  for (const ov::RefPtr<Player>& player : field->getPlayers()) {
    SeenPlayer seenPlayer;
    seenPlayer.touchRect = player->getTouchRect();
    for (const ov::RefPtr<Hook>& hook : player->getHooks())
      seenPlayer.hooks.push_back(seen(*hook, *looks_));
    view.players.push_back(seenPlayer);
  }
  // Comes after the players are filled in, because the grid's upper edge is taken from their
  // hooks.
  if (!fog.empty()) markUnseen(view, fog);
  return view;
}

// An empty frame means nothing is hidden. The veil is loaded at the first look that finds a fog
// layer; if loading yields nothing, `veil_` stays empty and the next look tries again.
FogVeil::Frame FieldObserver::fogNow(const GameScene& scene) {
  const GameFogLayer* layer = scene.getFogLayer();
  if (layer == nullptr) return {};
  if (!veil_) veil_ = FogVeil::load();
  if (!veil_) return {};
  return veil_->frameOf(*layer);
}

// Walks the cell centres row by row from the bottom and keeps those the fog hides, judging a cell
// by its centre alone. The lowest hook origin bounds the rows: with a step of 32 and a top of 100,
// they lie at 16, 48 and 80. Without hooks the grid fills the window.
void FieldObserver::markUnseen(FieldView& view, const FogVeil::Frame& fog) {
  // The field lies below the miners' ropes.
  float top = view.window.height;
  for (const SeenPlayer& player : view.players)
    for (const SeenHook& hook : player.hooks) top = std::min(top, hook.origin.y);
  view.unseenStep = kUnseenStep;
  for (float y = 0.5f * kUnseenStep; y < top; y += kUnseenStep)
    for (float x = 0.5f * kUnseenStep; x < view.window.width; x += kUnseenStep)
      if (fog.opacityAt({x, y}) >= FogVeil::kHides) view.unseen.push_back({x, y});
}
